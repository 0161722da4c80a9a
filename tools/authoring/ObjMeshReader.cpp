/*
 * Parses OBJ text into one mesh per named group that has faces. Read collects positions, normals
 * and texture coordinates in lists shared by the whole text, while each Building gathers its own
 * vertices and triangle lists from the face lines. Once all lines are read, the Buildings become
 * engine meshes in groups. ReadFile checks the size, loads the bytes and passes them to Read; on
 * failure both leave groups empty and fill error if it is given.
 */
#include "tools/authoring/ObjMeshReader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using engine::Vector2;
using engine::Vector3;

bool ParseFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be used up, so "1.5x" is refused instead of being read as 1.5.
    return ec == std::errc() && p == end;
}

bool ParseInt(const std::string& word, int& out) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

// One mesh being read: its vertices by the corner that made them, and its sub-meshes.
struct Building {
    std::string name;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    // Maps position, texture and normal indices to a vertex of this mesh, with -1 for a part not
    // given. Corners equal in all three share a vertex; the same position with another normal gets
    // its own.
    std::map<std::tuple<int, int, int>, int> corners;
    std::vector<std::vector<int>> submeshes;
    bool hasUv = false, hasNormals = false;
    bool empty() const { return submeshes.empty() && vertices.empty(); }
};

} // namespace

bool ObjMeshReader::Read(const std::string& text, const std::string& defaultName, std::vector<Group>& groups,
                         std::string* error) {
    groups.clear();
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    // One Building exists from the start, so faces before any "g" or "o" line have a mesh to go
    // to.
    std::vector<Building> built(1);
    built.back().name = defaultName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        groups.clear();
        return false;
    };
    // A file index (1-based, or negative from the end) to a list position.
    auto index = [](int i, std::size_t count) -> int {
        // With 8 entries, 8 and -1 both give 7, while 0 and 9 give -1. The count is that of the
        // entries read so far, so a face cannot use a later vertex.
        if (i > 0 && static_cast<std::size_t>(i) <= count) return i - 1;
        if (i < 0 && static_cast<std::size_t>(-i) <= count) return static_cast<int>(count) + i;
        return -1;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of Windows line ends in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        if (key == "v" || key == "vn") {
            float x, y, z;
            if (args.size() < 3 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y) || !ParseFloat(args[2], z))
                return fail(key + " needs three numbers");
            (key == "v" ? positions : normals).push_back(Vector3(-x, y, z));
        } else if (key == "vt") {
            float u, v;
            if (args.size() < 2 || !ParseFloat(args[0], u) || !ParseFloat(args[1], v)) return fail("vt needs two numbers");
            uvs.push_back(Vector2(u, v));
        } else if (key == "g" || key == "o") {
            std::string name;
            for (const auto& a : args) name += (name.empty() ? "" : " ") + a;
            // A Building with no content yet is only renamed, so "o" directly followed by "g"
            // makes one mesh with the later name.
            if (!built.back().empty()) built.emplace_back();
            built.back().name = name.empty() ? defaultName : name;
        } else if (key == "usemtl") {
            built.back().submeshes.emplace_back();
        } else if (key == "f") {
            if (args.size() < 3) return fail("a face needs three corners");
            Building& b = built.back();
            // Faces without a "usemtl" in their group still need a triangle list to go to.
            if (b.submeshes.empty()) b.submeshes.emplace_back();
            std::vector<int> face;
            for (const std::string& corner : args) {
                int parts[3] = {0, 0, 0};
                std::size_t start = 0;
                // "3//7" leaves the middle part 0, which below means not given; "3" alone leaves
                // both later parts 0. The start bound keeps substr valid when the corner ends in a
                // slash.
                for (int k = 0; k < 3 && start <= corner.size(); ++k) {
                    const std::size_t slash = corner.find('/', start);
                    const std::string part = corner.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                    if (!part.empty() && !ParseInt(part, parts[k])) return fail("bad corner \"" + corner + "\"");
                    if (slash == std::string::npos) break;
                    start = slash + 1;
                }
                const int p = index(parts[0], positions.size());
                const int t = parts[1] ? index(parts[1], uvs.size()) : -1;
                const int n = parts[2] ? index(parts[2], normals.size()) : -1;
                if (p < 0 || (parts[1] && t < 0) || (parts[2] && n < 0)) return fail("corner \"" + corner + "\" points past the lists");
                // The size before the push is the index the new vertex will have; for a known
                // corner the stored index is used and nothing is added.
                auto [it, fresh] = b.corners.try_emplace({p, t, n}, static_cast<int>(b.vertices.size()));
                if (fresh) {
                    b.vertices.push_back(positions[static_cast<std::size_t>(p)]);
                    // Fillers keep uv and normals as long as vertices, one entry for each; the two
                    // flags record whether any real value came in.
                    b.uv.push_back(t >= 0 ? uvs[static_cast<std::size_t>(t)] : Vector2(0));
                    b.normals.push_back(n >= 0 ? normals[static_cast<std::size_t>(n)] : Vector3(0, 1, 0));
                    b.hasUv |= t >= 0;
                    b.hasNormals |= n >= 0;
                }
                // Corners stay in file order: a face 0 1 2 3 becomes the triangles 1 0 2 and 2 0
                // 3.
                face.push_back(it->second);
            }
            // A fan; each triangle turned back from the mirrored file.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                b.submeshes.back().insert(b.submeshes.back().end(), {face[i], face[0], face[i + 1]});
        }
        // Other keys (mtllib, usemap, s, ...) carry nothing a mesh needs.
    }
    for (Building& b : built) {
        // Groups that got no faces have no vertices and produce no mesh.
        if (b.vertices.empty()) continue;
        std::vector<std::vector<int>> parts;
        // A "usemtl" with no faces after it leaves an empty list; dropping it means sub-mesh
        // numbers count only the lists with triangles.
        for (auto& s : b.submeshes)
            if (!s.empty()) parts.push_back(std::move(s));
        auto mesh = std::make_shared<engine::Mesh>(b.name);
        // A single corner with a normal is enough to keep the given normals; corners without one
        // then stay at (0, 1, 0).
        const bool normalsGiven = b.hasNormals;
        mesh->set_vertices(std::move(b.vertices));
        if (b.hasUv) mesh->set_uv(std::move(b.uv));
        mesh->set_normals(std::move(b.normals));
        if (parts.size() == 1) mesh->set_triangles(std::move(parts.front()));
        else if (!parts.empty()) mesh->set_submeshes(parts);
        // Needs the triangles set above, since the normals are computed from them.
        if (!normalsGiven) mesh->recalculate_normals();
        mesh->recalculate_bounds();
        groups.push_back({b.name, std::move(mesh)});
    }
    if (groups.empty()) return fail("no mesh in the file");
    return true;
}

bool ObjMeshReader::ReadFile(const std::string& path, std::vector<Group>& groups, std::string* error) {
    groups.clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = "cannot read " + path + ": " + ec.message();
        return false;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxBytes) {
        if (error) *error = path + " is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
        return false;
    }
    // Binary mode keeps the bytes untranslated, so the count read matches the file size.
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size))) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::string why;
    // The file name without its extension names meshes that have no group name, such as "bus" for
    // bus.obj.
    if (!Read(text, std::filesystem::path(path).stem().string(), groups, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}
