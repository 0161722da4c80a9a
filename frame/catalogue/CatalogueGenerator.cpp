#include "frame/catalogue/CatalogueGenerator.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

const char* KindName(const std::string& kind) { return kind.c_str(); }

// One resources folder: its entries (kind, name) and its sub-folders, by name.
struct Folder {
    std::map<std::string, std::string> entries;  // name -> kind
    std::map<std::string, Folder> children;
};

// The catalogue kind of a registered asset, or "" when it has none.
std::string AssetKind(const std::shared_ptr<engine::Asset>& asset) {
    if (std::dynamic_pointer_cast<engine::Texture2D>(asset) || std::dynamic_pointer_cast<engine::Sprite>(asset))
        return "Texture";
    if (std::dynamic_pointer_cast<engine::AudioClip>(asset)) return "AudioClip";
    if (std::dynamic_pointer_cast<engine::Material>(asset)) return "Material";
    if (std::dynamic_pointer_cast<engine::PhysicMaterial>(asset)) return "PhysicMaterial";
    if (std::dynamic_pointer_cast<engine::Font>(asset)) return "Font";
    return "";
}

void Add(Folder& root, const std::string& path, const std::string& kind) {
    Folder* f = &root;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        f = &f->children[path.substr(start, slash - start)];
    f->entries.emplace(path.substr(start), kind);  // the first kind found wins (templates before texts)
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A sub-folder's class name: C++ gives no member its enclosing class's name.
std::string ChildMember(const std::string& parent, const std::string& child) {
    std::string m = CatalogueGenerator::MemberName(child);
    return m == parent ? "_" + m : m;
}

// The member names of a folder's entries, in entry order, clear of its class, its sub-folder classes and each other.
std::vector<std::string> EntryMembers(const Folder& f, const std::string& own) {
    std::set<std::string> taken{own};
    for (const auto& [name, child] : f.children) taken.insert(ChildMember(own, name));
    std::vector<std::string> members;
    for (const auto& [name, kind] : f.entries) {
        std::string m = CatalogueGenerator::MemberName(name);
        while (taken.count(m)) m = "_" + m;
        taken.insert(m);
        members.push_back(m);
    }
    return members;
}

void WriteClass(std::ostringstream& h, const Folder& f, const std::string& member, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    h << pad << "class " << member << " {\n" << pad << "public:\n";
    h << pad << "    " << member << "() = delete;\n" << pad << "    SR_RESOURCE_FOLDER_OPS\n";
    const auto members = EntryMembers(f, member);
    for (std::size_t i = 0; i < members.size(); ++i)
        h << pad << "    SR_RESOURCE_ENTRY(" << members[i] << ", " << i << ")\n";
    for (const auto& [name, child] : f.children) {
        h << "\n";
        WriteClass(h, child, ChildMember(member, name), indent + 4);
    }
    h << pad << "};\n";
}

void WriteFolders(std::ostringstream& c, const Folder& f, const std::string& qualified, const std::string& member,
                  const std::string& name, const std::string& path) {
    c << "\nconst ResourceFolder& " << qualified << "::folder() {\n";
    c << "    static const ResourceFolder folder(" << Quoted(name) << ", " << Quoted(path) << ",\n";
    c << "                                       {";
    bool first = true;
    for (const auto& [entry, kind] : f.entries) {
        c << (first ? "" : ",\n                                        ") << "{Kind::" << KindName(kind) << ", "
          << Quoted(entry) << "}";
        first = false;
    }
    c << "}";
    if (!f.children.empty()) {
        c << ",\n                                       {";
        bool firstChild = true;
        for (const auto& [child, sub] : f.children) {
            c << (firstChild ? "" : ",\n                                        ") << "&" << qualified
              << "::" << ChildMember(member, child) << "::folder()";
            firstChild = false;
        }
        c << "}";
    }
    c << ");\n    return folder;\n}\n";
    for (const auto& [child, sub] : f.children)
        WriteFolders(c, sub, qualified + "::" + ChildMember(member, child), ChildMember(member, child), child,
                     path.empty() ? child : path + "/" + child);
}

} // namespace

std::string CatalogueGenerator::MemberName(const std::string& name) {
    std::string out;
    bool blank = false;
    for (unsigned char ch : name) {
        if (ch == ' ') {
            blank = true;
            continue;
        }
        // Letters of any script stay: the bytes of UTF-8 sequences are kept whole.
        if (std::isalnum(ch) || ch == '_' || ch >= 0x80) {
            if (blank && !out.empty()) out += '_';
            blank = false;
            out += static_cast<char>(ch);
        }
    }
    static const std::set<std::string> reserved{"folder", "GetContents", "GetContentsRecursive", "UnloadAll",
                                                "UnloadAllRecursive", "class", "default", "delete", "new",
                                                "public", "private", "static", "template", "this", "operator"};
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0])) || reserved.count(out)) out = "_" + out;
    return out;
}

std::vector<CatalogueGenerator::File> CatalogueGenerator::Generate(engine::Engine& engine) {
    std::vector<File> files;

    // --- scenes
    std::ostringstream sh, sc;
    sh << "#pragma once\n"
          "// Generated by `busgame --tool catalogue` from the content; do not edit.\n"
          "// The game's scenes by name with their places in the build list. Load scenes\n"
          "// by name; an index here is the build list's as it stands.\n\n"
          "#include <vector>\n\n#include \"engine/catalog/CatalogEntries.h\"\n\n"
          "class SRScenes {\npublic:\n    SRScenes() = delete;\n    using Entry = engine::catalog::SceneEntry;\n\n"
          "    static const std::vector<Entry>& All();\n";
    sc << "// Generated by `busgame --tool catalogue` from the content; do not edit.\n"
          "#include \"frame/catalogue/SRScenes.h\"\n\n"
          "const std::vector<SRScenes::Entry>& SRScenes::All() {\n    static const std::vector<Entry> all{\n";
    const int count = engine.scenes().build_list_count();
    std::set<std::string> sceneMembers;
    for (int i = 0; i < count; ++i) {
        const std::string name = engine.scenes().scene_name_at(i);
        std::string m = MemberName(name);
        while (!sceneMembers.insert(m).second || m == "All") m = "_" + m;
        sh << "    static const Entry& " << m << "() { return All()[" << i << "]; }\n";
        sc << "        {" << Quoted(name) << ", " << i << "},\n";
    }
    sh << "};\n";
    sc << "    };\n    return all;\n}\n";
    files.push_back({"SRScenes.h", sh.str()});
    files.push_back({"SRScenes.cpp", sc.str()});

    // --- resources
    engine::Resources& res = engine.resources();
    Folder root;
    std::vector<std::string> paths = res.paths_under("");
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        if (res.has_template(path)) {
            Add(root, path, "ObjectTemplate");
        } else if (std::string kind = AssetKind(res.load_asset(path)); !kind.empty()) {
            Add(root, path, kind);
        }
    }
    const std::filesystem::path texts = std::filesystem::path(res.content_dir()) / "resources";
    std::error_code ec;
    std::vector<std::string> textPaths;
    for (auto it = std::filesystem::recursive_directory_iterator(texts, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), texts, ec);
        rel.replace_extension();
        textPaths.push_back(rel.generic_string());
    }
    std::sort(textPaths.begin(), textPaths.end());
    for (const std::string& p : textPaths) Add(root, p, "Text");

    std::ostringstream h, c;
    h << "#pragma once\n"
         "// Generated by `busgame --tool catalogue` from the content; do not edit.\n"
         "// The catalogue of the game's resources: one class per resources folder (a\n"
         "// sub-folder's class inside its parent's), one member per asset returning its\n"
         "// entry (kind, name, path), and per folder its own entries, the entries of it\n"
         "// and every sub-folder, either filtered by kind, and unloading them. Lists\n"
         "// are in name order. The content registers these assets; code loads them by path.\n\n"
         "#include <vector>\n\n#include \"engine/catalog/ResourceFolder.h\"\n\n"
         "// In each folder class: its folder and the folder's lists.\n"
         "#define SR_RESOURCE_FOLDER_OPS                                                                      \\\n"
         "    static const engine::catalog::ResourceFolder& folder();                                         \\\n"
         "    static const std::vector<engine::catalog::ResourceEntry>& GetContents() { return folder().GetContents(); } \\\n"
         "    static const std::vector<engine::catalog::ResourceEntry>& GetContentsRecursive() {             \\\n"
         "        return folder().GetContentsRecursive();                                                     \\\n"
         "    }                                                                                               \\\n"
         "    static std::vector<engine::catalog::ResourceEntry> GetContents(engine::catalog::ResourceKind kind) { \\\n"
         "        return folder().GetContents(kind);                                                          \\\n"
         "    }                                                                                               \\\n"
         "    static std::vector<engine::catalog::ResourceEntry> GetContentsRecursive(engine::catalog::ResourceKind kind) { \\\n"
         "        return folder().GetContentsRecursive(kind);                                                 \\\n"
         "    }                                                                                               \\\n"
         "    static void UnloadAll() { folder().UnloadAll(); }                                               \\\n"
         "    static void UnloadAllRecursive() { folder().UnloadAllRecursive(); }\n\n"
         "// One asset of the folder, at its place in the folder's own list.\n"
         "#define SR_RESOURCE_ENTRY(member, index)                                                            \\\n"
         "    static const engine::catalog::ResourceEntry& member() { return folder().at(index); }\n\n";
    WriteClass(h, root, "SRResources", 0);
    c << "// Generated by `busgame --tool catalogue` from the content; do not edit.\n"
         "#include \"frame/catalogue/SRResources.h\"\n\n"
         "using engine::catalog::ResourceFolder;\nusing Kind = engine::catalog::ResourceKind;\n";
    WriteFolders(c, root, "SRResources", "SRResources", "SRResources", "");
    files.push_back({"SRResources.h", h.str()});
    files.push_back({"SRResources.cpp", c.str()});
    return files;
}

std::vector<std::string> CatalogueGenerator::Differences(const std::vector<File>& files, const std::string& folder) {
    std::vector<std::string> differ;
    for (const File& f : files) {
        std::ifstream in(std::filesystem::path(folder) / f.name, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        if (!in || text.str() != f.text) differ.push_back(f.name);
    }
    return differ;
}

bool CatalogueGenerator::Write(const std::vector<File>& files, const std::string& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const File& f : files) {
        const std::filesystem::path target = std::filesystem::path(folder) / f.name;
        const std::filesystem::path part = target.string() + ".part";
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            if (!(out << f.text) || !out.flush()) {
                if (error) *error = "cannot write " + part.string();
                std::filesystem::remove(part, ec);
                return false;
            }
        }
        std::filesystem::rename(part, target, ec);
        if (ec) {
            if (error) *error = "cannot replace " + target.string() + ": " + ec.message();
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    return true;
}
