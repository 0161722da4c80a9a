/*
 * Keeps edits to a built scene as text lines of path, property and value, and replays them on a
 * later load. Capture names each object by its path and marks its values; ApplyFile then changes
 * objects through ApplyLine and remembers what took effect. Lines joins those remembered entries
 * with whatever differs from the marked values, and Save writes the result. Paths are fixed at
 * capture, so lines still find an object after it was renamed or moved. Install does the capture
 * and replay for each scene loaded on its own.
 */
#include "tools/authoring/SceneOverlay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tools/authoring/SceneObjectReplace.h"

namespace {

using engine::GameObject;
using engine::Vector3;

std::string VectorText(const Vector3& v) {
    return engine::text::to_text(v.x) + "," + engine::text::to_text(v.y) + "," + engine::text::to_text(v.z);
}

bool ParseVector(const std::string& s, Vector3& out) {
    std::vector<float> n;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, ',')) {
        double d = 0;
        // Bounds each number before it becomes a float, so NaN, infinity and values beyond 1e9
        // refuse the whole vector.
        if (!engine::text::parse_double(part, d) || !std::isfinite(d) || std::fabs(d) > 1e9) return false;
        n.push_back(static_cast<float>(d));
    }
    if (n.size() != 3) return false;
    out = {n[0], n[1], n[2]};
    return true;
}

// The tolerance hides rounding noise, and with it real moves of less than 0.0001 on each axis.
bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// Euler angles of one rotation may read differently: compare the rotations they make.
bool SameRotation(const Vector3& a, const Vector3& b) {
    const engine::Quaternion p = engine::math::euler(a), q = engine::math::euler(b);
    // q and -q are the same rotation, hence the absolute value: turns of 0 and 360 degrees give a
    // product near -1 and still count as equal.
    return std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w) > 1 - 1e-6f;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline gives no empty field after a final tab. Adding it makes "Box\tparent\t" three fields
    // with an empty value, which ApplyLine needs to see.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    // Climbs to the root and puts each name in front, giving "Root/Arm/Hand".
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent()) path = t->game_object()->name() + "/" + path;
    return path;
}

// The scene's material of that name, on any captured renderer.
std::shared_ptr<engine::Material> MaterialNamed(engine::Scene& scene, const std::string& name) {
    // Searches the live scene, inactive objects included, so a material set by an earlier line can
    // be found by a later one. The first match wins.
    for (GameObject* root : scene.root_objects())
        for (auto* r : root->get_components_in_children<engine::Renderer>(true))
            for (const auto& m : r->shared_materials())
                if (m && m->name() == name) return m;
    return nullptr;
}

} // namespace

std::string SceneOverlay::ShippedFolder(engine::Engine& engine) { return engine.resources().content_dir() + "/tools"; }

std::string SceneOverlay::AuthoredFolder(const std::string& data_dir) { return data_dir + "/authored"; }

SceneOverlay::Values SceneOverlay::Read(GameObject& go) const {
    Values v;
    v.name = go.name();
    const engine::Transform* t = go.transform();
    v.position = t->local_position();
    v.rotation = t->local_euler_angles();
    v.scale = t->local_scale();
    v.layer = go.layer();
    v.active = go.active_self();
    if (const engine::Transform* parent = t->parent()) {
        // The parent is named by its captured path, not its present name, so renaming a parent
        // does not make its children look moved.
        auto it = paths_.find(parent->game_object()->instance_id());
        // A parent that has no captured path, such as an object made later, gets a "?" in front.
        // Lines looks for that mark, because no file line could refer to such a parent.
        v.parent = it == paths_.end() ? "?" + PathOf(*parent->game_object()) : it->second;
    }
    if (auto* r = go.get_component<engine::Renderer>()) {
        v.has_renderer = true;
        // An empty slot becomes an empty name, so the names after it keep their slot numbers.
        for (const auto& m : r->shared_materials()) v.materials.push_back(m ? m->name() : "");
    }
    return v;
}

void SceneOverlay::Capture(engine::Scene& scene) {
    // Only the pointer is kept, so the scene must live as long as this overlay is used to apply
    // lines or save.
    scene_ = &scene;
    objects_.clear();
    paths_.clear();
    for (GameObject* root : scene.root_objects())
        for (engine::Transform* t : root->get_components_in_children<engine::Transform>(true)) {
            GameObject* go = t->game_object();
            const std::string path = PathOf(*go);
            // Of objects that share a path, the first is the one a path names.
            if (objects_.count(path)) continue;
            objects_[path].object = go;
            // The reverse lookup goes by instance id, which lets Read and BuiltPath get from an
            // object to its captured path whatever it is called now.
            paths_[go->instance_id()] = path;
        }
    // Has to wait until every path is known, because Read looks up the path of each object's
    // parent.
    Mark();
}

// Makes the present state the new baseline. Changes made before this call appear in Lines only if
// ApplyFile or Record has stored them.
void SceneOverlay::Mark() {
    for (auto& [path, entry] : objects_)
        if (entry.object) entry.marked = Read(*entry.object);
}

std::string SceneOverlay::BuiltPath(const GameObject* go) const {
    if (!go) return "";
    auto it = paths_.find(go->instance_id());
    return it == paths_.end() ? "" : it->second;
}

// Carries out one line. Every check comes before the change it guards, so a refused line leaves
// its object as it was and explains itself in `problem`. Remembering the line is left to
// ApplyFile.
bool SceneOverlay::ApplyLine(const std::string& line, std::string& problem) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() < 3) {
        problem = "it is not a path, a property and a value separated by tabs";
        return false;
    }
    auto it = objects_.find(f[0]);
    if (it == objects_.end() || !it->second.object) {
        problem = "the scene has no object \"" + f[0] + "\"";
        return false;
    }
    GameObject& go = *it->second.object;
    engine::Transform* t = go.transform();
    const std::string& property = f[1];
    const std::string& value = f[2];
    Vector3 v;
    if (property == "name") {
        // The slash separates names within a path, so it cannot be part of one.
        if (value.empty() || value.find('/') != std::string::npos) {
            problem = "a name is not empty and holds no '/'";
            return false;
        }
        // objects_ keeps its key, so later lines go on using the old path for this object.
        go.set_name(value);
    } else if (property == "position" || property == "rotation" || property == "scale") {
        if (f.size() != 3 || !ParseVector(value, v)) {
            problem = property + " takes three numbers x,y,z";
            return false;
        }
        if (property == "position") t->set_local_position(v);
        else if (property == "rotation") t->set_local_euler_angles(v);
        else t->set_local_scale(v);
    } else if (property == "layer") {
        const int layer = engine::LayerMask::name_to_layer(value);
        // Layers are stored by name, and a negative number is the answer for an unknown one.
        if (layer < 0) {
            problem = "there is no layer \"" + value + "\"";
            return false;
        }
        go.set_layer(layer);
    } else if (property == "active") {
        if (value != "0" && value != "1") {
            problem = "active is 0 or 1";
            return false;
        }
        go.set_active(value == "1");
    } else if (property == "parent") {
        engine::Transform* parent = nullptr;
        // An empty value means no parent, which leaves the pointer null.
        if (!value.empty()) {
            auto p = objects_.find(value);
            if (p == objects_.end() || !p->second.object) {
                problem = "the scene has no parent \"" + value + "\"";
                return false;
            }
            parent = p->second.object->transform();
            // Climbs from the new parent to the root, starting with the parent itself. Moving A
            // under A/B meets B and then A, and is refused because it would close a loop.
            for (engine::Transform* up = parent; up; up = up->parent())
                if (up == t) {
                    problem = "an object cannot go under itself or its children";
                    return false;
                }
        }
        t->set_parent(parent, false);
    } else if (property == "materials") {
        auto* r = go.get_component<engine::Renderer>();
        if (!r) {
            problem = "the object has no renderer";
            return false;
        }
        bool named = false;
        // The names start at field 2. At least one must be given, since a list of nothing but
        // empty slots is refused.
        for (std::size_t i = 2; i < f.size(); ++i) named = named || !f[i].empty();
        if (!named || f.size() - 2 > 64) {
            problem = "materials takes one to 64 material names";
            return false;
        }
        std::vector<std::shared_ptr<engine::Material>> slots;
        for (std::size_t i = 2; i < f.size(); ++i) {
            // An empty field keeps its slot without a material: "Wood", "", "Iron" fill slots 0
            // and 2 and leave slot 1 empty.
            if (f[i].empty()) {
                slots.push_back(nullptr);
                continue;
            }
            auto m = MaterialNamed(*scene_, f[i]);
            if (!m) {
                const auto& now = r->shared_materials();
                // Field i belongs to slot i - 2. A name the scene does not know gets a new
                // material with the shader of the one now in that slot, or "Standard" when the
                // slot is empty or does not exist.
                const std::string shader = i - 2 < now.size() && now[i - 2] ? now[i - 2]->shader() : "Standard";
                m = std::make_shared<engine::Material>(f[i], shader);
            }
            slots.push_back(std::move(m));
        }
        // The slots are set together at the end, so an unknown material name met halfway has not
        // touched the renderer.
        r->set_shared_materials(std::move(slots));
    } else if (property == "replace") {
        // Here the value is the path of the object to copy, while the line's own path is the
        // object that gives up its place.
        auto original = objects_.find(value);
        if (original == objects_.end() || !original->second.object) {
            problem = "the scene has no object \"" + value + "\" to copy";
            return false;
        }
        if (original->second.object.get() == &go) {
            problem = "an object cannot replace itself";
            return false;
        }
        bool template_name = false, keep_scale = false;
        // Options start at the fourth field and may come in either order; an unknown one refuses
        // the line before a copy is made.
        for (std::size_t i = 3; i < f.size(); ++i) {
            if (f[i] == "template-name") template_name = true;
            else if (f[i] == "keep-scale") keep_scale = true;
            else {
                problem = "a replacement takes template-name or keep-scale, not \"" + f[i] + "\"";
                return false;
            }
        }
        GameObject* copy = engine::instantiate(*original->second.object);
        if (!copy) {
            problem = "the copy was not made";
            return false;
        }
        // CopyTransformInfo names the copy only when the template's name is not wanted, so that
        // case is handled here.
        if (template_name) copy->set_name(original->second.object->name());
        SceneObjectReplace::CopyTransformInfo(&go, copy, template_name, keep_scale);
        // The replaced object is switched off rather than destroyed, so its path stays usable. The
        // copy has no captured path, and other lines cannot address it.
        go.set_active(false);
    } else {
        problem = "there is no property \"" + property + "\"";
        return false;
    }
    return true;
}

void SceneOverlay::Record(const std::string& built_path, const std::string& property, const std::string& value) {
    // One value per path and property, so a later call replaces the earlier one. The scene itself
    // is not changed.
    applied_[{built_path, property}] = value;
}

// Applies a whole file, returning false only for trouble with the file or a missing capture. A
// line that cannot be applied is logged and skipped, and `applied` counts the ones that worked.
bool SceneOverlay::ApplyFile(const std::string& path, std::string* error, int* applied) {
    if (applied) *applied = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Having no overlay is the normal case and counts as success with nothing applied.
    if (!std::filesystem::exists(status)) return true;
    if (!std::filesystem::is_regular_file(status)) return fail("is not a file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot be read (" + ec.message() + ")");
    if (static_cast<long long>(size) > kMaxFileBytes)
        return fail("is larger than an overlay may be (" + std::to_string(kMaxFileBytes) + " bytes)");
    if (!scene_) return fail("no scene was captured");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The file is opened in binary mode, so Windows line ends leave a '\r' that would
        // otherwise become part of the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank and comment lines are kept too, so that i + 1 is the line number in the file.
        lines.push_back(std::move(line));
    }
    int done = 0;
    // Replacements copy objects as the other lines leave them: they come last.
    for (const bool replacing : {false, true})
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty() || line[0] == '#') continue;
            const auto fields = Fields(line);
            if ((fields.size() > 1 && fields[1] == "replace") != replacing) continue;
            std::string problem;
            if (ApplyLine(line, problem)) {
                ++done;
                const auto f = Fields(line);
                // Field 2 exists here, since ApplyLine refuses lines with fewer than three fields.
                std::string value = f[2];
                // Materials and replacement options use more than one field; joining them with
                // tabs again lets Save write back what was read.
                for (std::size_t k = 3; k < f.size(); ++k) value += "\t" + f[k];
                applied_[{f[0], f[1]}] = value;
            } else {
                engine::log_warning("Scene overlay " + path + " line " + std::to_string(i + 1) + " left out: " + problem);
            }
        }
    if (applied) *applied = done;
    return true;
}

std::vector<std::string> SceneOverlay::Lines() const {
    // Starts with the remembered lines, so saving again keeps what came from a file. A newer
    // difference replaces the entry of the same path and property: after "1,0,0" was applied and
    // the object was moved to 2, only "2,0,0" is written.
    auto lines = applied_;
    for (const auto& [path, entry] : objects_) {
        if (!entry.object) continue;  // destroyed since
        const Values now = Read(*entry.object);
        const Values& was = entry.marked;
        // A lambda cannot capture a structured binding by reference before C++20, so the path is
        // copied into p.
        auto set = [&, p = path](const std::string& property, const std::string& value) { lines[{p, property}] = value; };
        // A parent marked with "?" has no path that a later load could find, so that move is left
        // out.
        if (now.parent != was.parent && now.parent.rfind('?', 0) != 0) set("parent", now.parent);
        if (now.name != was.name) set("name", now.name);
        if (!Near(now.position, was.position)) set("position", VectorText(now.position));
        if (!SameRotation(now.rotation, was.rotation)) set("rotation", VectorText(now.rotation));
        if (!Near(now.scale, was.scale)) set("scale", VectorText(now.scale));
        if (now.layer != was.layer) set("layer", engine::LayerMask::layer_to_name(now.layer));
        if (now.active != was.active) set("active", now.active ? "1" : "0");
        if (now.has_renderer && now.materials != was.materials) {
            std::string list;
            // Joined with tabs, the separator Fields splits on, so empty names between or after
            // others survive the round trip.
            for (std::size_t i = 0; i < now.materials.size(); ++i) list += (i ? "\t" : "") + now.materials[i];
            set("materials", list);
        }
    }
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& [key, value] : lines) out.push_back(key.first + "\t" + key.second + "\t" + value);
    return out;
}

int SceneOverlay::ChangedObjects() const {
    std::string last;
    int count = 0;
    // Counts each change of path between neighbouring lines, which is right only while Lines keeps
    // the lines of one object together.
    for (const std::string& line : Lines()) {
        const std::string path = line.substr(0, line.find('\t'));
        if (path != last) ++count;
        last = path;
    }
    return count;
}

// Writes to a neighbouring ".new" file and renames it over the old one, so a failed write leaves
// the previous overlay in place.
bool SceneOverlay::Save(const std::string& path, std::string* error) const {
    std::error_code ec;
    const std::filesystem::path file(path);
    // The error is not looked at here; without the folder, opening the file below fails.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = path + " cannot be written";
            return false;
        }
        // ApplyFile skips lines starting with '#', so this heading is never taken for an edit.
        out << "# Scene overlay of " << (scene_ ? scene_->name() : std::string("?"))
            << ": built path, property, value (tab separated)\n";
        for (const std::string& line : Lines()) out << line << "\n";
        // Flushed before the test, so that errors in the buffered text are noticed while the old
        // file still exists.
        out.flush();
        if (!out) {
            if (error) *error = path + " was not written in full";
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is built first, because the removal below overwrites `ec`.
        if (error) *error = path + " cannot be replaced (" + ec.message() + ")";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void SceneOverlay::Install(engine::Engine& engine) {
    // The listener holds a reference to the engine, so the engine must outlive it.
    engine.scenes().scene_loaded.add_listener([&engine](engine::Scene* scene, engine::LoadSceneMode mode) {
        // Only a load that replaces the scene is handled; additive loads get no overlay.
        if (!scene || mode != engine::LoadSceneMode::Single) return;
        const std::string name = FileName(scene->name());
        // The order decides who wins: the authored file comes second, so its value for a property
        // replaces the shipped one.
        const std::string files[] = {ShippedFolder(engine) + "/" + name,
                                     AuthoredFolder(engine.application().data_dir()) + "/" + name};
        std::error_code ec;
        // Spares scenes without any overlay the walk through all their objects.
        if (!std::filesystem::exists(files[0], ec) && !std::filesystem::exists(files[1], ec)) return;
        SceneOverlay overlay;
        // Captured once, before either file: if the shipped file renames an object, the authored
        // file still reaches it by its built path.
        overlay.Capture(*scene);
        for (const std::string& file : files) {
            std::string error;
            int applied = 0;
            // A file that fails is logged, and the loop still goes on to the other one.
            if (!overlay.ApplyFile(file, &error, &applied)) engine::log_error("Scene overlay left out: " + error);
            else if (applied > 0)
                engine.report().line("overlay " + scene->name() + " " + std::to_string(applied) + " changes from " + file);
        }
    });
}
