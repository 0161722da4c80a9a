/*
 * Runs the command-line authoring tools on a headless engine. AuthoringCommand::Run takes off the
 * data folder and hands the rest to RunOne, which finds the tool in the Tools table, parses its
 * options into a Call and calls the tool's function. The Call builds the engine and loads the
 * scene when a tool first asks for them, so a tool asks for the scene before it looks up objects
 * in it. Failures are thrown as ToolError and become one line on standard error with status 2.
 * Script lines run through RunOne too, each with a Call of its own, so one command passes results
 * to the next through files alone.
 */
#include "tools/authoring/AuthoringCommand.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressCheck.h"
#include "frame/catalogue/CatalogueGenerator.h"
#include "tools/authoring/GetColorData.h"
#include "tools/authoring/GridSetPosition.h"
#include "tools/authoring/MaterialReplace.h"
#include "tools/authoring/MultipleRename.h"
#include "tools/authoring/ObjectSelector.h"
#include "tools/authoring/SceneOverlay.h"
#include "tools/authoring/SaveMesh.h"
#include "tools/authoring/RoadLevelFile.h"
#include "world/route/TrafficNavigation.h"
#include "world/route/TrafficPathAdapter.h"
#include "world/scenery/LevelCreator.h"
#include "world/scenery/RoadMapCreator.h"
#include "tools/authoring/AxisForward.h"
#include "tools/authoring/FixToTarget.h"
#include "tools/authoring/PivotBottomOffset.h"
#include "tools/authoring/ReNameByMeshFilter.h"
#include "tools/authoring/SceneObjectReplace.h"
#include "tools/authoring/SelectorComponentCondition.h"
#include "tools/authoring/SelectorImageCondition.h"
#include "tools/authoring/SelectorTagAndLayerCondition.h"
#include "tools/authoring/SelectorTextCondition.h"
#include "tools/authoring/SelectorTransformCondition.h"
#include "tools/authoring/SetParent.h"
#include "tools/authoring/TransformAdjustRandom.h"
#include "tools/authoring/TransformCenterPositionTrack.h"
#include "tools/authoring/TransformTrack.h"
#include "tools/authoring/SelectorMeshFilterCondition.h"
#include "tools/authoring/SelectorNameCondition.h"
#include "tools/authoring/SelectorRendererCondition.h"
#include "tools/authoring/SetObjectLayer.h"
#include "tools/authoring/SnapTransformValue.h"
#include "tools/authoring/SplineConnector.h"
#include "tools/authoring/SplineCustom.h"
#include "tools/authoring/SplineFenceMaker.h"
#include "tools/authoring/SplinePlaneMaker.h"
#include "tools/authoring/SplineRectangleMaker.h"
#include "tools/authoring/SplineRoadMaker.h"
#include "tools/authoring/SplineSegmentManager.h"
#include "tools/authoring/SplineSelector.h"
#include "tools/authoring/TerrainDataViewer.h"
#include "tools/authoring/TerrainFile.h"
#include "tools/authoring/TerrainPlaneSetter.h"
#include "tools/authoring/TransformAdjust.h"
#include "tools/authoring/TriangleCounter.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A tool's failure: the message goes to standard error and the run ends with `code`.
struct ToolError {
    std::string message;
    // Decides whether the help hint is added to the message: 2 adds it, 3 leaves it out. RunOne
    // returns 2 to the shell for both.
    int code = 1;
};
// Every failure ends the run with status 2; a bad argument also points at the tool's options.
ToolError Bad(std::string message) { return {std::move(message), 2}; }
// For what goes wrong although the options were well formed, such as a missing object or a file
// that cannot be written. Pointing at the option list would not help there, hence the other code.
ToolError Failed(std::string message) { return {std::move(message), 3}; }

// Declared ahead because Call holds a reference to its Tool, while Tool holds a pointer to a
// function that takes a Call.
struct Tool;

// One run of a tool: its parsed options and what it reaches.
class Call {
public:
    // The tool and the content function are kept by reference, so both must outlive the Call. In
    // RunOne they do: the tool lies in a static table and the function belongs to the caller.
    Call(const Tool& tool, std::string data_dir, const std::function<void(engine::Engine&)>& content)
        : tool_(tool), data_dir_(std::move(data_dir)), content_(content) {}

    void parse(const std::vector<std::string>& args);
    // True for an option that was given a value as well as for a switch that was set, so tools ask
    // about both in the same way.
    bool has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
    const std::string& text(const std::string& name) const;
    std::string text_or(const std::string& name, const std::string& fallback) const {
        return has(name) ? text(name) : fallback;
    }
    const std::vector<std::string>& all(const std::string& name) const;
    float number(const std::string& name, float fallback) const;
    int whole(const std::string& name, int fallback) const;
    Vector3 vector3(const std::string& name, Vector3 fallback) const;
    Vector2 vector2(const std::string& name, Vector2 fallback) const;
    std::vector<Vector3> points(const std::string& name) const;
    // --out made a path: relative names go into the data folder's authored files.
    // An existing file there must be one of `kind` (".obj", ".terrain") unless --force is given.
    std::string out_path(const std::string& kind) const;
    const std::string& data_dir() const { return data_dir_; }
    const char* name() const;

    // A headless engine; with_content fills its build list (scene tools).
    engine::Engine& engine(bool with_content);
    // Loads --scene and runs its first frame.
    engine::Scene& scene();
    // The object at --object (a name or a path from a root).
    GameObject& object(const std::string& option = "--object");
    // Writes what the tool changed in the scene into the scene's overlay in the
    // data folder, which the game applies when it loads the scene.
    void save_scene();
    // The warnings and errors the engine logged, on standard error.
    void report_log() const {
        // A tool that stopped short of making an engine has no log to report. Info entries are
        // passed over below, so a run without warnings or errors adds nothing to standard error.
        if (!engine_) return;
        for (const auto& e : engine_->log().entries())
            if (e.level != engine::LogLevel::Info)
                std::fprintf(stderr, "busgame: %s: %s: %s\n", name(), e.level == engine::LogLevel::Warning ? "warning" : "error",
                             e.text.c_str());
    }
    // The object's path as the overlay knows it from the scene as built. Callers treat an empty
    // result as an object that did not come with the scene and so cannot be named in the overlay.
    std::string built_path(const GameObject& go) const { return overlay_.BuiltPath(&go); }
    void record(const std::string& path, const std::string& property, const std::string& value) {
        overlay_.Record(path, property, value);
    }

private:
    const Tool& tool_;
    std::string data_dir_;
    // A reference to the caller's function, called at most once, when the engine is made with
    // content.
    const std::function<void(engine::Engine&)>& content_;
    // The values of each option in the order given. text() takes the last one and all() takes the
    // whole list.
    std::map<std::string, std::vector<std::string>> values_;
    std::set<std::string> flags_;
    // Owns the engine for this one command. The overlay below is declared later and is therefore
    // destroyed before the engine and its objects.
    std::unique_ptr<engine::Engine> engine_;
    // Points into the engine's scenes and is not owned. It is set once loading has fully
    // succeeded, so a non-null value also means that the overlay is ready to be saved.
    engine::Scene* scene_ = nullptr;
    SceneOverlay overlay_;
    // Filled by scene() and read again by save_scene(), so that changes go back to the same file
    // the earlier ones came from.
    std::string overlay_path_;
};

// One row of the tool table. The usage text is for people, and the two lists are what parse() goes
// by, so an option added to a tool has to be entered in both places.
struct Tool {
    const char* name;
    const char* usage;    // the options, as help shows them
    const char* summary;  // what it does
    // An option in this list swallows the argument after it, whatever that looks like, so "--value
    // -1,0,0" works.
    std::vector<std::string> options;   // take a value (may be repeated)
    std::vector<std::string> switches;  // take none
    // A plain function pointer: a tool gets everything it needs from the Call and reports failure
    // by throwing.
    void (*run)(Call&);
};

// Defined down here because Tool is still incomplete where Call is declared.
const char* Call::name() const { return tool_.name; }

// Leaves `out` untouched on failure. Infinity and not-a-number are refused even where the text
// parses, so the range checks in the tools need not think of them.
bool ParseFloat(const std::string& s, float& out) {
    double d = 0;
    if (!engine::text::parse_double(s, d) || !std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Keeps empty parts in the middle but yields none after a trailing separator: "1,,2" gives three
// parts, "1,2," gives two, and empty text gives none.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Parses exactly `count` numbers. Reading stops at the first bad part, so "1,x,3" leaves one
// number out of three parts and is refused, as are too few or too many parts. The option's name is
// passed in for the message alone.
std::vector<float> Numbers(const std::string& option, const std::string& value, std::size_t count) {
    std::vector<std::string> parts = Split(value, ',');
    std::vector<float> out;
    for (const auto& p : parts) {
        float f = 0;
        if (!ParseFloat(p, f)) break;
        out.push_back(f);
    }
    if (parts.size() != count || out.size() != count)
        throw Bad(option + " takes " + std::to_string(count) + " numbers separated by commas, not \"" + value + "\"");
    return out;
}

// Sorts the arguments into switches and option values, and refuses whatever the tool's table row
// does not list. Values are stored as text here and checked later, when the tool asks for them as
// a number, a vector or a list of points.
void Call::parse(const std::vector<std::string>& args) {
    auto listed = [](const std::vector<std::string>& list, const std::string& a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --force is accepted for a tool that has --out, without being listed in its row, since
        // out_path() is what reads it.
        if (listed(tool_.switches, a) || (a == "--force" && listed(tool_.options, "--out"))) {
            flags_.insert(a);
        } else if (listed(tool_.options, a)) {
            if (i + 1 >= args.size()) throw Bad(a + " needs a value");
            // Moves past the value, so the loop does not take it for an option. Repeating an
            // option adds to its list.
            values_[a].push_back(args[++i]);
        } else {
            throw Bad(std::string(tool_.name) + " does not take \"" + a + "\"");
        }
    }
}

// For options the tool cannot do without: a missing one ends the run. When an option is repeated
// the last value wins. An empty value is passed on, so callers that need a name check for that
// themselves.
const std::string& Call::text(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) throw Bad(std::string(tool_.name) + " needs " + name);
    return it->second.back();
}

const std::vector<std::string>& Call::all(const std::string& name) const {
    // A shared empty list, so that a reference can be returned for an option that was not given.
    static const std::vector<std::string> none;
    auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

// The fallback stands in for a missing option alone. A value that is present but malformed is an
// error and does not fall back.
float Call::number(const std::string& name, float fallback) const {
    if (!has(name)) return fallback;
    return Numbers(name, text(name), 1)[0];
}

int Call::whole(const std::string& name, int fallback) const {
    if (!has(name)) return fallback;
    long long v = 0;
    // The limits lie far inside the range of int, so the cast below cannot overflow. Text that is
    // no whole number is refused with the same message.
    if (!engine::text::parse_long(text(name), v) || v < -1000000 || v > 1000000)
        throw Bad(name + " takes a whole number, not \"" + text(name) + "\"");
    return static_cast<int>(v);
}

Vector3 Call::vector3(const std::string& name, Vector3 fallback) const {
    if (!has(name)) return fallback;
    auto n = Numbers(name, text(name), 3);
    return {n[0], n[1], n[2]};
}

Vector2 Call::vector2(const std::string& name, Vector2 fallback) const {
    if (!has(name)) return fallback;
    auto n = Numbers(name, text(name), 2);
    return {n[0], n[1]};
}

// Reads "0,0,0;10,0,5" as two points. Empty entries are skipped, so a trailing or doubled
// semicolon does no harm, but an entry without exactly three numbers ends the run.
std::vector<Vector3> Call::points(const std::string& name) const {
    std::vector<Vector3> list;
    for (const std::string& p : Split(text(name), ';')) {
        if (p.empty()) continue;
        auto n = Numbers(name, p, 3);
        list.emplace_back(n[0], n[1], n[2]);
    }
    return list;
}

// Whether a file is one the tools write of that kind: its ending and its first bytes.
bool IsOwnKind(const std::filesystem::path& p, const std::string& kind) {
    // The ending is compared as written, dot included and case-sensitive: "a.OBJ" is not of the
    // kind ".obj".
    if (p.extension().string() != kind) return false;
    std::ifstream in(p, std::ios::binary);
    char head[16] = {};
    // Reads at most 15 bytes, enough for the longest opening looked for below. A shorter file is
    // fine, because gcount gives the length really read.
    in.read(head, sizeof head - 1);
    const std::string start(head, static_cast<std::size_t>(in.gcount()));
    if (kind == ".terrain" || kind == ".roadlevel") return start.starts_with("{");
    for (const char* opening : {"mtllib", "#", "o ", "g ", "v ", "\n"})
        if (start.starts_with(opening)) return true;
    // An empty file counts as an OBJ file and may be replaced. For the two kinds that open with a
    // brace an empty file has already been turned down above.
    return start.empty();
}

// Checks the target but creates nothing: callers make the parent folders and write the file
// themselves. A folder or a device is refused even with --force, which helps solely against a
// plain file of another kind.
std::string Call::out_path(const std::string& kind) const {
    const std::string& given = text("--out");
    if (given.empty()) throw Bad("--out needs a file name");
    if (given.size() > 4096) throw Bad("--out is longer than a path may be");
    std::filesystem::path p(given);
    // "road.obj" lands in the authored folder under the data folder, while an absolute path is
    // used as it is.
    if (p.is_relative()) p = std::filesystem::path(AuthoringCommand::AuthoredFolder(data_dir_)) / p;
    std::error_code ec;
    // The form with an error code does not throw. A path that does not exist yet simply skips the
    // checks below.
    const auto status = std::filesystem::status(p, ec);
    if (std::filesystem::is_directory(status)) throw Failed(p.string() + " is a folder, not a file");
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) throw Failed(p.string() + " is not a plain file");
        if (!IsOwnKind(p, kind) && !has("--force"))
            throw Failed(p.string() + " exists and is not a " + kind + " file the tools wrote: it is kept (--force replaces it)");
    }
    return p.string();
}

// Makes the engine on the first call and returns the same one afterwards. The flag therefore
// counts on that first call alone: once engine(false) has run, engine(true) adds no content, so a
// tool that needs content has to ask for it first.
engine::Engine& Call::engine(bool with_content) {
    if (!engine_) {
        engine::EngineOptions options;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        // A failed run says one line; a run that went through lists the warnings its engine logged.
        engine_->log().set_echo(false);
        if (with_content) content_(*engine_);
    }
    return *engine_;
}

engine::Scene& Call::scene() {
    // Later calls return the scene already loaded, so helpers may call scene() freely without
    // loading it or applying the overlay twice.
    if (scene_) return *scene_;
    const std::string& name = text("--scene");
    if (name.empty()) throw Bad("--scene needs a scene name");
    engine::Engine& eng = engine(true);
    // The scene's overlay applies as the game applies it: as soon as the scene is built, before its first frame.
    overlay_path_ = SceneOverlay::AuthoredFolder(data_dir_) + "/" + SceneOverlay::FileName(name);
    std::string overlay_error;
    int applied = 0;
    bool captured = false;
    // Called while the scene loads. It reacts to the first scene of the wanted name and ignores
    // others. Capture has to come before ApplyFile, so that the overlay knows the objects and
    // paths as built and not as the earlier changes left them.
    const auto listener = eng.scenes().scene_loaded.add_listener([&](engine::Scene* loaded, engine::LoadSceneMode) {
        if (captured || !loaded || loaded->name() != name) return;
        captured = true;
        overlay_.Capture(*loaded);
        if (!overlay_.ApplyFile(overlay_path_, &overlay_error, &applied) && overlay_error.empty())
            overlay_error = overlay_path_ + " cannot be applied";
    });
    // The result is kept and not acted on at once, because the listener has to be removed before
    // any of the failures below is thrown.
    const bool known = eng.scenes().load_scene(name);
    if (known) eng.step(1.0 / 60.0);  // its objects wake and start
    eng.scenes().scene_loaded.remove_listener(listener);  // it holds this call's locals
    if (!known) throw Failed("there is no scene \"" + name + "\" in the build list");
    engine::Scene* scene = eng.scenes().get_scene_by_name(name);
    // Covers a scene that is in the build list but gave no object, or whose loading never reached
    // the listener. Without the capture there would be nothing to record changes against.
    if (!scene || !captured) throw Failed("the scene \"" + name + "\" did not load");
    if (!overlay_error.empty()) throw Failed(overlay_error);
    if (applied > 0) std::printf("%s: %d earlier changes from %s\n", tool_.name, applied, overlay_path_.c_str());
    // Marks the state after the earlier changes and the first frame, just before the tool gets to
    // work, so what the tool does to the scene falls after the mark.
    overlay_.Mark();
    scene_ = scene;
    return *scene;
}

void Call::save_scene() {
    // Without a loaded scene there is no overlay path and nothing to write, so the call is left
    // without effect.
    if (!scene_) return;
    std::string error;
    if (!overlay_.Save(overlay_path_, &error)) throw Failed(error);
    std::printf("%s: %d changed objects of %s saved to %s\n", tool_.name, overlay_.ChangedObjects(),
                scene_->name().c_str(), overlay_path_.c_str());
}

// Finds an object by the path given in an option, --object by default. The scene has to be loaded
// first, because the search runs over the objects of the running engine. The result is a reference
// and cannot be null: a failed search ends the run.
GameObject& Call::object(const std::string& option) {
    const std::string& path = text(option);
    if (path.empty()) throw Bad(option + " needs an object path");
    GameObject* go = GameObject::find(path);
    if (!go) throw Failed("there is no object \"" + path + "\" in the scene");
    return *go;
}

// Writes the same x,y,z form that Numbers reads, so a printed vector can be given back as an
// option value.
std::string Vec(const Vector3& v) {
    return engine::text::to_text(v.x) + "," + engine::text::to_text(v.y) + "," + engine::text::to_text(v.z);
}

std::string PathOf(const GameObject& go) { return engine::UiPressCheck::path_of(go); }

// The front is the default, and an unknown word is an error instead of falling back to it, so a
// typing mistake cannot quietly change the mesh.
NormalDirection Faces(Call& c) {
    const std::string f = c.text_or("--faces", "front");
    if (f == "none") return NormalDirection::None;
    if (f == "front") return NormalDirection::Front;
    if (f == "back") return NormalDirection::Back;
    if (f == "both") return NormalDirection::Both;
    throw Bad("--faces is one of none, front, back, both");
}

SectionVerticeUvMode UvMode(Call& c) {
    const std::string m = c.text_or("--uv-mode", "point");
    if (m == "vertex") return SectionVerticeUvMode::VerticsPostion;
    if (m == "point") return SectionVerticeUvMode::ControlPointPosition;
    if (m == "mixed") return SectionVerticeUvMode::VerticsAndControlPointPosition;
    throw Bad("--uv-mode is one of vertex, point, mixed");
}

// A spline object through the given points (in its own space, at the origin).
engine::Spline* MakeSpline(const std::string& name, const std::vector<Vector3>& points, bool closed) {
    GameObject* go = GameObject::create(name);
    auto* spline = go->add_component<engine::Spline>();
    for (const auto& p : points) spline->add_control_point(p);
    spline->closed = closed;
    // Runs last, after the points are added and the closed flag is set, so that the spline is
    // worked out from its final shape.
    spline->recompute();
    return spline;
}

// Joins the points' world positions with semicolons, the form --points takes, so the output of one
// spline tool can be the input of the next.
std::string PointsText(const engine::Spline& s) {
    std::string t;
    for (auto* p : s.control_points()) t += (t.empty() ? "" : ";") + Vec(p->world_position());
    return t;
}

// A mesh maker on a spline through --points, its mesh written to --out as OBJ.
template <typename Maker>
void RunMaker(Call& c, const std::function<void(Maker&)>& configure) {
    // The common path of the spline mesh tools: build a spline, put a maker of the wanted type on
    // its object, apply the shared options, let the tool set its own, build the mesh and write it.
    // No scene is loaded, so an engine without content is enough.
    c.engine(false);
    // Falls back to the file's stem: --out roads/main.obj names the object and its material
    // "main".
    const std::string name = c.text_or("--name", std::filesystem::path(c.text("--out")).stem().string());
    engine::Spline* spline = MakeSpline(name, c.points("--points"), c.has("--closed"));
    GameObject* go = spline->game_object();
    // The filter and the renderer are added before the maker asks for its components, and the mesh
    // is read from the maker's target filter further down.
    go->add_component<engine::MeshFilter>();
    go->add_component<engine::MeshRenderer>()->set_shared_material(std::make_shared<engine::Material>(name));
    auto* maker = go->add_component<Maker>();
    // The mesh goes to a file and nothing collides with it here, so the maker's collider part is
    // switched off.
    maker->meshColliderFlag = false;
    maker->GetRequireComponent();
    maker->normalDirection = Faces(c);
    maker->textureUnitSize = c.vector2("--texture-unit", {1, 1});
    maker->textureUVOffset = c.vector2("--texture-offset", {0, 0});
    // Runs after the shared settings and before the mesh is built, so a tool's own values are in
    // force for the build, and a bad one can still stop the run before a file is touched.
    configure(*maker);
    maker->UpdateMesh();
    // A refresh flag still set, or no mesh on the filter, means the maker gave up. Its reason is
    // in the engine's log, whose newest entry is put into the message.
    if (maker->refresh || !maker->targetMeshFilter->shared_mesh())
        throw Failed(std::string("no mesh was built (") + (c.engine(false).log().entries().empty()
                                                                ? "see the log"
                                                                : c.engine(false).log().entries().back().text) + ")");
    // The output path is settled after the mesh exists, so a failed build leaves an earlier file
    // as it was.
    const std::string out = c.out_path(".obj");
    std::error_code ec;
    // The error code is ignored on purpose: if the folder could not be made, the write below fails
    // and reports it.
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
    std::string error;
    SaveMesh::MeshData data{go->transform(), maker->targetMeshFilter->shared_mesh()};
    if (!SaveMesh::MeshesToFile(data, out, &error)) throw Failed(out + " was not written: " + error);
    const auto& mesh = *maker->targetMeshFilter->shared_mesh();
    // The triangle list holds three indices a triangle, so 36 indices are 12 triangles.
    std::printf("%s: %d vertices, %zu triangles written to %s\n", c.name(),
                mesh.vertex_count(), mesh.triangles().size() / 3, out.c_str());
}

// Gathers the meshes of the objects under every scene root into one list and writes them to a
// single file. Entries without a mesh are dropped. The scene itself is not changed, so no overlay
// is saved.
void ExportMesh(Call& c) {
    engine::Scene& scene = c.scene();
    std::vector<SaveMesh::MeshData> list;
    for (GameObject* root : scene.root_objects())
        for (auto& d : SaveMesh::MeshData::InitMeshDataList(root, c.has("--include-inactive")))
            if (d.targetMesh) list.push_back(std::move(d));
    const std::string out = c.out_path(".obj");
    std::error_code ec;
    // Asked before the write, because afterwards the file exists in either case.
    bool existed = std::filesystem::exists(out, ec);
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
    std::string error;
    if (!SaveMesh::MeshesToFile(list, out, &error)) throw Failed(out + " was not written: " + error);
    // The vertex count is read from SaveMesh's static counter after the write. Another export in
    // between would change it.
    std::printf("export-mesh: %zu meshes, %d vertices written to %s%s\n", list.size(), SaveMesh::vertexOffset,
                out.c_str(), existed ? " (the old file was replaced)" : "");
}

void Fence(Call& c) {
    RunMaker<SplineFenceMaker>(c, [&](SplineFenceMaker& m) { m.fenceHeight = c.number("--height", 1); });
}
void Plane(Call& c) {
    RunMaker<SplinePlaneMaker>(c, [](SplinePlaneMaker&) {});
}
void Road(Call& c) {
    RunMaker<SplineRoadMaker>(c, [&](SplineRoadMaker& m) {
        m.roadWidth = c.number("--width", 12);
        // Checked inside the configure step, so a width of 0 or less stops the run before the mesh
        // is built.
        if (!(m.roadWidth > 0)) throw Bad("--width must be above 0");
        m.uvMode = UvMode(c);
    });
}
// Adds the tube's own options to the shared ones: its size, the hollow part, the caps, the
// mirrored texture side and how the section is turned at the points. Without options it is a solid
// 1 x 1 tube, open at the ends.
void Tube(Call& c) {
    RunMaker<SplineRectangleMaker>(c, [&](SplineRectangleMaker& m) {
        m.rectangeSize = c.vector2("--size", {1, 1});
        m.hollowShapePercent = c.vector2("--hollow", {0, 0});
        m.capFlag = c.has("--caps");
        const std::string mirror = c.text_or("--mirror", "horizontal");
        if (mirror != "horizontal" && mirror != "vertical") throw Bad("--mirror is horizontal or vertical");
        m.mirrorDirection = mirror == "vertical" ? SplineRectangleMaker::MirrorDirection::Vertical
                                                 : SplineRectangleMaker::MirrorDirection::Horizontal;
        m.pointDirectionType = c.has("--follow-bends") ? PointDirectionType::CaculateDirection
                                                       : PointDirectionType::PointDirection;
        m.uvMode = UvMode(c);
    });
}

// Turns each --spline list into an open spline, numbered from Spline1 on, joins those whose ends
// meet, and prints what is left as point lists. It works without a scene and writes no file.
void Connect(Call& c) {
    c.engine(false);
    auto* go = GameObject::create("Connector");
    auto* connector = go->add_component<SplineConnector>();
    int n = 0;
    for (const std::string& points : c.all("--spline")) {
        std::vector<Vector3> list;
        for (const std::string& p : Split(points, ';'))
            if (!p.empty()) {
                auto v = Numbers("--spline", p, 3);
                list.emplace_back(v[0], v[1], v[2]);
            }
        connector->sourceSplineList.push_back(MakeSpline("Spline" + std::to_string(++n), list, false));
    }
    // Counted after the splines are made, since the number of --spline options is known by then. A
    // single spline has nothing to be joined to.
    if (n < 2) throw Bad("spline-connect needs two --spline lists or more");
    connector->connectMaxOffset = c.number("--max-offset", 0.5f);
    // This flag and the next are the opposite of their switches: by default the height difference
    // is ignored and two meeting points become one.
    connector->ignoreHeighOffset = !c.has("--with-height");
    connector->combineTheTwoConnectPointToOnePoint = !c.has("--keep-both-points");
    const std::string type = c.text_or("--type", "last-first");
    if (type == "last-first") connector->targetConnectType = SplineConnectorType::LastConnectFirst;
    else if (type == "first-first") connector->targetConnectType = SplineConnectorType::FirstConnectFirst;
    else if (type == "last-last") connector->targetConnectType = SplineConnectorType::LastConnectLast;
    else throw Bad("--type is one of last-first, first-first, last-last");
    connector->ConnectSplines();
    c.engine(false).step(1.0 / 60.0);  // the absorbed splines' objects go
    std::printf("spline-connect: %d splines became %zu\n", n, connector->sourceSplineList.size());
    // A joined spline's entry may be null once its object is gone, so such entries are passed
    // over.
    for (const auto& s : connector->sourceSplineList)
        if (s) std::printf("%s %s\n", s->game_object()->name().c_str(), PointsText(*s).c_str());
}

void Segments(Call& c) {
    c.engine(false);
    engine::Spline* spline = MakeSpline("Spline", c.points("--points"), false);
    auto* manager = spline->game_object()->add_component<SplineSegmentManager>();
    manager->maxAngleOffset = c.number("--max-angle", 1);
    manager->minDistance = c.number("--min-distance", 10);
    manager->maxDistance = c.number("--max-distance", 0);
    const int before = spline->control_point_count();
    // Thinning runs before adding when both are asked for. The other way round, the points just
    // added on straight stretches would be candidates for removal again.
    if (c.has("--cull")) manager->CullSegment(spline);
    if (c.has("--add")) {
        // The default distance is 0, which gives no length to divide a segment by, so --add
        // insists on a value.
        if (!(manager->maxDistance > 0)) throw Bad("--add needs --max-distance above 0");
        if (!manager->AddSegment(spline))
            throw Failed("a spline takes at most " + std::to_string(SplineSegmentManager::kMaxControlPoints) +
                         " points: --max-distance is too small for its length");
    }
    // Neither switch was given, so nothing has been changed up to here and the run ends without
    // printing any points.
    if (!c.has("--cull") && !c.has("--add")) throw Bad("spline-segments needs --cull or --add (or both)");
    std::printf("spline-segments: %d points became %d\n%s\n", before, spline->control_point_count(),
                PointsText(*spline).c_str());
}

// Finds the control point of the given spline that lies nearest to --at, the origin by default,
// and prints its index, place and distance.
void Nearest(Call& c) {
    c.engine(false);
    engine::Spline* spline = MakeSpline("Spline", c.points("--points"), false);
    auto* finder = spline->game_object()->add_component<SplineCustom>();
    finder->Reset();
    finder->paintedPosition = c.vector3("--at", {0, 0, 0});
    finder->CheckNearestPoint();
    // A point list of nothing but separators gives a spline without points, and then there is no
    // nearest one to print.
    if (!finder->nearstPoint) throw Failed("the spline has no points");
    const auto points = spline->control_points();
    // The index of the found point in the spline's list, counted from 0, so the first point given
    // is point 0.
    const auto at = std::find(points.begin(), points.end(), finder->nearstPoint.get()) - points.begin();
    std::printf("spline-nearest: point %td at %s, %s away\n", at, Vec(finder->nearstPoint->world_position()).c_str(),
                engine::text::to_text(finder->minDistance).c_str());
}

// Lists splines under --root without changing the scene, so nothing is saved. The selector sits on
// an object of its own, and its root is a transform of the loaded scene, which is why the scene
// comes first.
void SelectSplines(Call& c) {
    c.scene();
    auto* go = GameObject::create("SplineSelector");
    auto* selector = go->add_component<SplineSelector>();
    selector->root = c.object("--root").transform();
    selector->parentKeyStr = c.text_or("--key", "");
    selector->SearchChildrenSpline();
    std::printf("spline-select: %zu splines\n", selector->childrenSpline.size());
    for (const auto& s : selector->childrenSpline)
        if (s) std::printf("%s %d points\n", PathOf(*s->game_object()).c_str(), s->control_point_count());
}

// A terrain object for a terrain file, read from --file (or new).
engine::Terrain* TerrainFrom(Call& c, const std::string& path, bool read) {
    // Gives the terrain tools a terrain component to work on, since the setter and the viewer take
    // a terrain and not a file. With `read` false the path is not looked at and the data is new.
    // The terrain belongs to the engine of this call and lives as long as that.
    c.engine(false);
    auto data = std::make_shared<engine::TerrainData>();
    std::string error;
    // A file that cannot be read ends the run before a terrain object is made from half-filled
    // data.
    if (read && !TerrainFile::Read(path, *data, &error)) throw Failed(error);
    auto* terrain = GameObject::create("Terrain")->add_component<engine::Terrain>();
    terrain->set_terrain_data(data);
    return terrain;
}

// Finds an existing terrain file. Unlike --out, a relative name is first tried as it stands from
// the working folder and goes to the authored folder if nothing is there. So "hill.terrain" beside
// the shell wins over one of the same name among the authored files.
std::string TerrainPath(Call& c, const std::string& option) {
    const std::string& given = c.text(option);
    if (given.empty()) throw Bad(option + " needs a file name");
    if (given.size() > 4096) throw Bad(option + " is longer than a path may be");
    std::filesystem::path p(given);
    std::error_code ec;
    if (p.is_relative() && !std::filesystem::exists(p, ec))
        p = std::filesystem::path(AuthoringCommand::AuthoredFolder(c.data_dir())) / p;
    const auto status = std::filesystem::status(p, ec);
    if (!std::filesystem::exists(status)) throw Failed("there is no terrain file " + given);
    if (!std::filesystem::is_regular_file(status)) throw Failed(p.string() + " is not a terrain file but a folder or device");
    return p.string();
}

// Turns the file writer's error into the tool's failure, for terrain-new and terrain-set alike.
void WriteTerrain(const engine::TerrainData& data, const std::string& path) {
    std::string error;
    if (!TerrainFile::Write(path, data, &error)) throw Failed(error);
}

// Makes a terrain grid at an even height, with a round hill if asked for, and writes it as a new
// file. The heights and the hill's four numbers are fractions, while --size is in world units.
void TerrainNew(Call& c) {
    engine::Terrain* terrain = TerrainFrom(c, "", false);
    auto& data = *terrain->terrain_data();
    const int resolution = c.whole("--resolution", 33);
    // Two points a side are the least a grid needs, and the hill's fractions below divide by the
    // resolution less one.
    if (resolution < 2 || resolution > TerrainFile::kMaxResolution)
        throw Bad("--resolution is within 2.." + std::to_string(TerrainFile::kMaxResolution));
    // Sets the grid's size before the loops below fill it, since they write a height for each of
    // its points.
    data.set_heightmap_resolution(resolution);
    const Vector3 size = c.vector3("--size", {100, 30, 100});
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) throw Bad("every side of --size must be above 0");
    data.set_size(size);
    const float base = c.number("--height", 0);
    // An optional round hill: centre x,z, radius and top, as fractions of the terrain.
    const bool hill = c.has("--hill");
    std::vector<float> h = hill ? Numbers("--hill", c.text("--hill"), 4) : std::vector<float>{};
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) {
            float value = base;
            // A radius of 0 or less means no hill, which also keeps it out of the division below.
            if (hill && h[2] > 0) {
                // Grid steps become fractions from 0 to 1: with 33 points, index 16 is 0.5 and
                // index 32 is 1.
                const float fx = static_cast<float>(x) / static_cast<float>(resolution - 1) - h[0];
                const float fz = static_cast<float>(z) / static_cast<float>(resolution - 1) - h[1];
                const float d = std::sqrt(fx * fx + fz * fz) / h[2];
                // A cosine bump: the full top in the middle, half of it at half the radius,
                // nothing at the rim. With --hill 0.5,0.5,0.25,0.8 on 33 points, x = 16 and z = 16
                // add 0.8. At x = 20 the offset is 0.125, so d is 0.5 and 0.4 is added.
                if (d < 1) value += h[3] * 0.5f * (1 + std::cos(d * 3.14159265f));
            }
            data.set_height(x, z, value);
        }
    const std::string out = c.out_path(".terrain");
    WriteTerrain(data, out);
    std::printf("terrain-new: %dx%d grid over %s written to %s\n", resolution, resolution, Vec(size).c_str(), out.c_str());
}

// Reads a terrain file, sets the grid points under the given world positions and writes the file
// back in place. A malformed --at ends the run before the write, so the file then keeps its old
// heights altogether.
void TerrainSet(Call& c) {
    const std::string path = TerrainPath(c, "--file");
    engine::Terrain* terrain = TerrainFrom(c, path, true);
    auto* setter = terrain->game_object()->add_component<TerrainPlaneSetter>();
    setter->targetTerrain = terrain;
    // Works out the grid unit for the terrain just assigned, so it has to follow targetTerrain and
    // come before the heights are set.
    setter->FreshUnit();
    const std::string mode = c.text_or("--mode", "any");
    // Starts as the mode "any", so the chain below has to handle raise and lower and turn down
    // other words.
    TerrainPlaneSetter::TerrainSetterMode m = TerrainPlaneSetter::TerrainSetterMode::TargetHeight;
    if (mode == "raise") m = TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight;
    else if (mode == "lower") m = TerrainPlaneSetter::TerrainSetterMode::OnlyDecreaseHeigh;
    else if (mode != "any") throw Bad("--mode is one of any, raise, lower");
    if (c.all("--at").empty()) throw Bad("terrain-set needs --at x,y,z (one or more)");
    int changed = 0;
    for (const std::string& at : c.all("--at")) {
        auto v = Numbers("--at", at, 3);
        const Vector3 world(v[0], v[1], v[2]);
        // The data's revision is compared before and after, which tells a real change from a point
        // that the mode left alone, such as a lower target under "raise".
        const int revision = terrain->terrain_data()->revision();
        // Returns the grid point that was chosen. Its x and z are grid indices, not world units,
        // and are used as such to read the height back.
        const Vector3 p = setter->SetTerrainHeight(world, m);
        const bool did = terrain->terrain_data()->revision() != revision;
        changed += did ? 1 : 0;
        std::printf("terrain-set: grid point %d,%d %s\n", static_cast<int>(p.x), static_cast<int>(p.z),
                    did ? ("now " + engine::text::to_text(setter->GetTerrainHeight(static_cast<int>(p.x), static_cast<int>(p.z)))).c_str()
                        : "unchanged");
    }
    WriteTerrain(*terrain->terrain_data(), path);
    std::printf("terrain-set: %d of %zu points changed in %s\n", changed, c.all("--at").size(), path.c_str());
}

// What one terrain holds: its grid and heights, the viewer's lists, and the share of each layer of its layer map.
void PrintTerrain(const std::string& title, engine::Terrain* terrain) {
    // Prints the grid, the heights and the counts, then the layer shares where there is a layer
    // map. The viewer and the setter are added to the terrain's own object to do the counting,
    // which stays in this run because terrain-info does not save the scene.
    auto* viewer = terrain->game_object()->add_component<TerrainDataViewer>();
    viewer->targetTerrain = terrain;
    viewer->FreshData();
    auto* setter = terrain->game_object()->add_component<TerrainPlaneSetter>();
    setter->targetTerrain = terrain;
    setter->FreshUnit();
    const auto& data = *terrain->terrain_data();
    // Starts at the far ends of the 0..1 height range, so the first height read replaces both.
    float low = 1, high = 0;
    for (float h : data.heights()) {
        low = std::min(low, h);
        high = std::max(high, h);
    }
    std::printf("terrain-info: %s\nresolution %d, size %s, grid unit %s\nheights %s..%s\ntrees %d, tree kinds %zu, "
                "layers %zu, details %zu\n",
                title.c_str(), data.heightmap_resolution(), Vec(data.size()).c_str(), Vec(setter->targetUnit).c_str(),
                engine::text::to_text(low).c_str(), engine::text::to_text(high).c_str(), viewer->treeCount,
                viewer->treeTemplates.size(), data.terrainLayers.size(), viewer->detailObject.size());
    const int n = data.alphamap_resolution(), layers = data.alphamap_layers();
    // A terrain without a layer map ends its report here, after the first block.
    if (n <= 0 || layers <= 0) return;
    std::vector<double> sum(static_cast<std::size_t>(layers), 0.0);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const auto w = data.get_alphamap(x, z);
            // Adds up the weight of each layer over the whole map. The double bound guards against
            // a texel that holds more weights than there are layers.
            for (std::size_t i = 0; i < w.size() && i < sum.size(); ++i) sum[i] += w[i];
        }
    std::string shares;
    const double texels = static_cast<double>(n) * static_cast<double>(n);
    for (int i = 0; i < layers; ++i) {
        // There may be more weight layers than described ones. Such a layer gets an empty
        // description, and its line then carries no texture name.
        const auto& layer = i < static_cast<int>(data.terrainLayers.size()) ? data.terrainLayers[static_cast<std::size_t>(i)]
                                                                             : engine::TerrainLayer{};
        char share[32];
        // The average weight as a percentage: on a 2 x 2 map with the weights 1, 1, 0.5 and 0 the
        // sum is 2.5 of 4 texels, which prints 62.5%.
        std::snprintf(share, sizeof share, "%.1f%%", 100.0 * sum[static_cast<std::size_t>(i)] / texels);
        shares += std::string(i ? ", " : "") + "layer " + std::to_string(i) +
                  (layer.diffuseTexture ? " (" + layer.diffuseTexture->name() + ")" : "") + " " + share;
    }
    std::printf("layer map %dx%d: %s\n", n, n, shares.c_str());
}

void TerrainInfo(Call& c) {
    // Adds up the three source options as 0 or 1, so none at all and two at once are both refused.
    if (int(c.has("--scene")) + int(c.has("--file")) + int(c.has("--template")) != 1)
        throw Bad("terrain-info takes one of --file FILE, --scene NAME and --template PATH");
    if (c.has("--file")) {
        const std::string path = TerrainPath(c, "--file");
        PrintTerrain(path, TerrainFrom(c, path, true));
        return;
    }
    if (c.has("--template")) {
        // A level or tile template as the game instantiates it (the ingame scene does so for a level's "template").
        const std::string& path = c.text("--template");
        engine::Engine& eng = c.engine(true);
        // Asked before instantiating, so a mistyped path gets a plain message of its own.
        if (path.empty() || !eng.resources().has_template(path)) throw Failed("there is no template \"" + path + "\"");
        GameObject* go = eng.resources().instantiate(path);
        if (!go) throw Failed("the template \"" + path + "\" was not built");
        eng.step(1.0 / 60.0);  // a level lays its tiles when it starts
        const auto terrains = go->get_components_in_children<engine::Terrain>(true);
        std::printf("terrain-info: %zu terrains in %s\n", terrains.size(), path.c_str());
        for (auto* t : terrains)
            if (t->terrain_data()) PrintTerrain(PathOf(*t->game_object()), t);
        return;
    }
    engine::Scene& scene = c.scene();
    std::vector<engine::Terrain*> terrains;
    if (c.has("--object")) {
        // With --object the report covers that one object's terrain. Without it, the terrains
        // under all of the scene's roots are listed.
        auto* t = c.object().get_component<engine::Terrain>();
        if (!t) throw Failed(c.text("--object") + " has no terrain");
        terrains.push_back(t);
    } else {
        for (GameObject* root : scene.root_objects())
            for (auto* t : root->get_components_in_children<engine::Terrain>(true)) terrains.push_back(t);
    }
    // The count takes in terrains without data, but the loop below prints details just for those
    // that have some.
    std::printf("terrain-info: %zu terrains in %s\n", terrains.size(), scene.name().c_str());
    for (auto* t : terrains)
        if (t->terrain_data()) PrintTerrain(PathOf(*t->game_object()), t);
}

void PrintPose(const char* tool, GameObject& go) {
    // The printed values are local to the parent, even when a tool worked in world space. An
    // object under a moved parent can therefore show other numbers than the ones given.
    const engine::Transform* t = go.transform();
    std::printf("%s: %s position %s rotation %s scale %s\n", tool, PathOf(go).c_str(), Vec(t->local_position()).c_str(),
                Vec(t->local_euler_angles()).c_str(), Vec(t->local_scale()).c_str());
}

// Shared by transform and transform-random, whose component derives from TransformAdjust. Unless
// told otherwise it adds to the position in the object's own space. The words are checked before
// the tools apply any value.
void ConfigureAdjust(Call& c, TransformAdjust* adjust) {
    const std::string space = c.text_or("--space", "self"), property = c.text_or("--property", "position"),
                      op = c.text_or("--op", "add");
    if (space == "world") adjust->targetSpace = TransformAdjustSpace::World;
    else if (space == "self") adjust->targetSpace = TransformAdjustSpace::Self;
    else if (space == "local") adjust->targetSpace = TransformAdjustSpace::Local;
    else throw Bad("--space is one of world, self, local");
    if (property == "position") adjust->targetProperties = TransformProperties::Position;
    else if (property == "rotation") adjust->targetProperties = TransformProperties::Rotaition;
    else if (property == "scale") adjust->targetProperties = TransformProperties::Scale;
    else throw Bad("--property is one of position, rotation, scale");
    if (op == "add") adjust->targetCaculation = TransformAdjustCalculation::Addition;
    else if (op == "multiply") adjust->targetCaculation = TransformAdjustCalculation::multiply;
    else if (op == "set") adjust->targetCaculation = TransformAdjustCalculation::SetValue;
    else throw Bad("--op is one of add, multiply, set");
}

void Transform(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* adjust = go.add_component<TransformAdjust>();
    ConfigureAdjust(c, adjust);
    adjust->adjustValue = c.vector3("--value", {0, 0, 0});
    // The pose is printed before and after, so the old values can be read from the output if the
    // change has to be undone.
    PrintPose("transform (before)", go);
    adjust->Adjust();
    PrintPose("transform", go);
    c.save_scene();
}

void TransformRandom(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* adjust = go.add_component<TransformAdjustRandom>();
    ConfigureAdjust(c, adjust);
    adjust->randomStartValue = c.vector3("--from", {0, 0, 0});
    adjust->randomEndValue = c.vector3("--to", {0, 0, 0});
    if (c.has("--seed")) {
        long long seed = 0;
        // The generator takes a 32-bit seed, so the bounds are 0 and 2^32 - 1, and the cast below
        // loses nothing.
        if (!engine::text::parse_long(c.text("--seed"), seed) || seed < 0 || seed > 4294967295LL)
            throw Bad("--seed takes a whole number within 0..4294967295");
        // Seeding happens after the scene has loaded and run its frame. Random numbers used up by
        // the scene before that do not shift the draw, so the same seed gives the same value.
        c.engine(true).random().seed(static_cast<std::uint32_t>(seed));
    }
    // One call does the whole job here: the value drawn is read from adjustValue just below, and
    // there is no separate Adjust call as in the plain transform tool.
    adjust->RandomValue();
    std::printf("transform-random: drew %s\n", Vec(adjust->adjustValue).c_str());
    PrintPose("transform-random", go);
    c.save_scene();
}

// An option that was not given yields null, but one that names an object the scene lacks still
// ends the run, so a mistyped path is not taken for a missing option.
engine::Transform* OptionalTransform(Call& c, const std::string& option) {
    return c.has(option) ? c.object(option).transform() : nullptr;
}

void Track(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* track = go.add_component<TransformTrack>();
    // Reset comes first and the options are written over its defaults. Called later, it could undo
    // them.
    track->Reset();
    track->targetTrackPositionTransform = OptionalTransform(c, "--position-of");
    track->targetTrackRotationTransform = OptionalTransform(c, "--rotation-of");
    // Following neither a position nor a rotation would leave the object where it is, so at least
    // one is required.
    if (!track->targetTrackPositionTransform && !track->targetTrackRotationTransform)
        throw Bad("track needs --position-of PATH or --rotation-of PATH (or both)");
    track->trackPositionFlag = c.vector3("--position-axes", {1, 1, 1});
    track->trackRotationFlag = c.vector3("--rotation-axes", {1, 1, 1});
    // The one --local switch sets both flags, so position and rotation are read in the same space.
    track->trackPositionUseLocalSpace = track->trackRotationUseLocalSpace = c.has("--local");
    track->TrackInfo();
    PrintPose("track", go);
    c.save_scene();
}

void Center(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* center = go.add_component<TransformCenterPositionTrack>();
    center->Reset();
    if (c.all("--item").empty()) throw Bad("center needs --item PATH (one or more)");
    // The items are looked up here and not through object(), because that takes the last value of
    // an option and --item may be repeated. An empty name counts as not found.
    for (const std::string& item : c.all("--item")) {
        GameObject* found = item.empty() ? nullptr : GameObject::find(item);
        if (!found) throw Failed("there is no object \"" + item + "\" in the scene");
        center->itemList.push_back(found->transform());
    }
    center->TrackCenterPosition();
    std::printf("center: the items' middle is %s\n", Vec(center->position).c_str());
    PrintPose("center", go);
    c.save_scene();
}

void FixTo(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* fix = go.add_component<FixToTarget>();
    fix->target = c.object("--target").transform();
    // Called directly, so the object is placed at once without running another frame, in which the
    // rest of the scene would move on too.
    fix->late_update();
    PrintPose("fix-to", go);
    c.save_scene();
}

void Face(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* face = go.add_component<AxisForward>();
    // A given target goes before the search by name. Either way it has to be set before the
    // renaming and the turn below, and an empty result is an error.
    if (c.has("--target")) face->targetTransform = c.object("--target").transform();
    else face->AutoFindTarget();
    if (!face->targetTransform)
        throw Failed("there is no target: give --target PATH, or name a child or sibling " + go.name() + "Target");
    face->rotationAdjust = c.number("--roll", 0);
    if (c.has("--rename-target")) face->RenameTarget();
    face->LookForwardWithAxis();
    std::printf("face: %s looks at %s\n", PathOf(go).c_str(), PathOf(*face->targetTransform->game_object()).c_str());
    PrintPose("face", go);
    c.save_scene();
}

// Measures how far the mesh reaches below the pivot and, with --move, shifts the object by it. The
// default is to measure and print.
void PivotBottom(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* filter = go.get_component<engine::MeshFilter>();
    // A mesh without vertices has no lowest point, so it is refused along with an object that has
    // no mesh at all.
    if (!filter || !filter->shared_mesh() || filter->shared_mesh()->vertices().empty())
        throw Failed(PathOf(go) + " has no mesh to measure");
    auto* pivot = go.add_component<PivotBottomOffset>();
    pivot->CaculateOffset();
    // `lowest` is a height relative to the pivot and negative below it, so its sign is turned for
    // the message: -1.5 prints as 1.5 below.
    std::printf("pivot-bottom: the mesh reaches %s below the pivot; the offset is %s\n",
                engine::text::to_text(-pivot->lowest).c_str(), engine::text::to_text(pivot->offset).c_str());
    const std::string move = c.text_or("--move", "none");
    if (move == "offset") pivot->MoveOffset();
    else if (move == "lowest") pivot->MoveLower();
    else if (move == "ground") pivot->SetGroudPosition();
    else if (move != "none") throw Bad("--move is one of none, offset, lowest, ground");
    PrintPose("pivot-bottom", go);
    c.save_scene();
}

// Hands the object to SetParent, whose Init takes it out from under its parent. The pose printed
// after it is relative to the scene and no longer to the old parent.
void Detach(Call& c) {
    c.scene();
    GameObject& go = c.object();
    go.add_component<SetParent>()->Init();
    PrintPose("detach", go);
    c.save_scene();
}

void RenameByMesh(Call& c) {
    c.scene();
    GameObject& root = c.object("--root");
    auto* renamer = root.add_component<ReNameByMeshFilter>();
    renamer->exceptname = c.all("--except");
    // The old names are copied before the renaming, because they are gone afterwards. Comparing
    // the two then shows which objects really changed, and an object already named after its mesh
    // is not counted.
    std::vector<std::pair<GameObject*, std::string>> before;
    for (auto* f : root.get_components_in_children<engine::MeshFilter>(true)) {
        renamer->sceneObjects.push_back(f->game_object());
        before.emplace_back(f->game_object(), f->game_object()->name());
    }
    renamer->Rename();
    int changed = 0;
    for (const auto& [go, name] : before)
        if (go->name() != name) {
            ++changed;
            std::printf("rename-by-mesh: %s -> %s\n", name.c_str(), go->name().c_str());
        }
    std::printf("rename-by-mesh: %d of %zu objects with meshes renamed\n", changed, before.size());
    c.save_scene();
}

// Puts a copy of --with in the place of --object and hides the original instead of deleting it.
// The copy is not part of the scene as built, so the overlay gets a "replace" entry from which it
// can be made again when the scene loads.
void ReplaceObject(Call& c) {
    engine::Scene& scene = c.scene();
    GameObject& go = c.object();
    GameObject& with = c.object("--with");
    if (&go == &with) throw Bad("an object cannot replace itself");
    (void)scene;
    GameObject* copy = engine::instantiate(with);
    if (!copy) throw Failed("the copy of " + PathOf(with) + " was not made");
    const bool template_name = c.has("--use-template-name"), keep_scale = c.has("--keep-scale");
    if (template_name) copy->set_name(with.name());
    SceneObjectReplace::CopyTransformInfo(&go, copy, template_name, keep_scale);
    go.set_active(false);
    // The entry names both objects by their paths in the scene as built. An object without such a
    // path could not be found again on loading, so the run fails before anything is recorded or
    // saved.
    std::string value = c.built_path(with);
    if (value.empty()) throw Failed(PathOf(with) + " was not built with the scene: its copy cannot be saved");
    // The flags follow the path after tabs: "City/House" with both switches becomes "City/House",
    // tab, "template-name", tab, "keep-scale". Without switches the value is the bare path.
    if (template_name) value += "\ttemplate-name";
    if (keep_scale) value += "\tkeep-scale";
    const std::string path = c.built_path(go);
    if (path.empty()) throw Failed(PathOf(go) + " was not built with the scene: its replacement cannot be saved");
    c.record(path, "replace", value);
    std::printf("replace-object: a copy of %s stands in for %s, which is hidden\n", PathOf(with).c_str(), PathOf(go).c_str());
    PrintPose("replace-object", *copy);
    c.save_scene();
}

// Instantiates a road-tile level, has it generate a new chain of tiles and writes the layout to a
// file. Both the template and the output path are checked before the generation starts.
void RoadTiles(Call& c) {
    const std::string& path = c.text("--template");
    engine::Engine& eng = c.engine(true);
    if (path.empty() || !eng.resources().has_template(path)) throw Failed("there is no template \"" + path + "\"");
    const std::string out = c.out_path(".roadlevel");
    GameObject* level = eng.resources().instantiate(path);
    // Two failures share the message below: a template that built no object, and one whose object
    // has no RoadMapCreator.
    auto* builder = level ? level->get_component<RoadMapCreator>() : nullptr;
    if (!builder) throw Failed("the template \"" + path + "\" is no road-tile level");
    builder->autoCreat = false;  // a new chain, not the recorded one
    const int limit = static_cast<int>(RoadLevelFile::kMaxTiles);
    // Counts that are not given stay as the template has them, which is why the fallback is the
    // builder's own value. The limit below therefore also covers counts that came from the
    // template.
    builder->easyCount = c.whole("--easy", builder->easyCount);
    builder->mediumCount = c.whole("--medium", builder->mediumCount);
    builder->hardCount = c.whole("--hard", builder->hardCount);
    for (int n : {builder->easyCount, builder->mediumCount, builder->hardCount})
        if (n < 0 || n > limit) throw Bad("--easy, --medium and --hard are within 0.." + std::to_string(limit));
    builder->weather = c.whole("--weather", builder->weather);
    if (builder->weather < 0 || builder->weather > 100) throw Bad("--weather is within 0..100");
    if (c.has("--seed")) {
        long long seed = 0;
        if (!engine::text::parse_long(c.text("--seed"), seed) || seed < 0 || seed > 4294967295LL)
            throw Bad("--seed takes a whole number within 0..4294967295");
        eng.random().seed(static_cast<std::uint32_t>(seed));
    }
    // Empties the recorded chain's names, places and angles together, since the three lists
    // describe the same tiles. What they hold after CrearWorld is then the new chain alone.
    builder->mapsName.clear();
    builder->mapsPosition.clear();
    builder->mapsAnlge.clear();
    builder->CrearWorld();
    // Counts that leave room for no tile give an empty chain, which is reported before the file is
    // written.
    if (builder->mapsName.empty()) throw Failed("no tile fits the allowances: give --easy, --medium or --hard above 0");
    std::string error;
    if (!RoadLevelFile::Write(out, RoadLevelFile::From(*builder, path), &error)) throw Failed(error);
    std::string names;
    for (const auto& n : builder->mapsName) names += (names.empty() ? "" : ", ") + n;
    std::printf("road-tiles: %zu tiles between the start and the end (%s), best time %s, written to %s\n",
                builder->mapsName.size(), names.c_str(), engine::text::to_text(builder->BestTime).c_str(), out.c_str());
}

// Makes splines from the scene's traffic waypoint chains, puts a road mesh on each and writes the
// meshes to one file. The scene's overlay is not saved, so the road objects last no longer than
// the run.
void RouteRoads(Call& c) {
    c.scene();
    const std::string out = c.out_path(".obj");
    auto* adapter = GameObject::create("TrafficPathAdapter")->add_component<TrafficPathAdapter>();
    adapter->minPointOffset = c.number("--min-offset", 1);
    if (!(adapter->minPointOffset >= 0)) throw Bad("--min-offset is 0 or more");
    const float width = c.number("--width", 6);
    if (!(width > 0)) throw Bad("--width must be above 0");
    adapter->CreateRoadsFromInfoPoint();
    std::vector<SaveMesh::MeshData> meshes;
    for (const auto& road : adapter->roads) {
        // A road needs two points to have a direction, so shorter chains get no mesh.
        if (!road || road->control_point_count() < 2) continue;
        GameObject* go = road->game_object();
        // The road object may already carry a filter or a renderer, so each is added just where it
        // is lacking.
        if (!go->get_component<engine::MeshFilter>()) go->add_component<engine::MeshFilter>();
        if (!go->get_component<engine::MeshRenderer>())
            go->add_component<engine::MeshRenderer>()->set_shared_material(std::make_shared<engine::Material>("Road"));
        auto* maker = go->add_component<SplineRoadMaker>();
        maker->meshColliderFlag = false;
        // The maker is told its spline before it gathers its components and builds the mesh.
        maker->targetSpline = road.get();
        maker->roadWidth = width;
        maker->GetRequireComponent();
        maker->UpdateMesh();
        if (maker->targetMeshFilter && maker->targetMeshFilter->shared_mesh())
            meshes.push_back({go->transform(), maker->targetMeshFilter->shared_mesh()});
    }
    if (meshes.empty()) throw Failed("the scene has no traffic waypoint chains to make roads of");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
    std::string error;
    if (!SaveMesh::MeshesToFile(meshes, out, &error)) throw Failed(out + " was not written: " + error);
    std::printf("route-roads: %zu roads from the traffic waypoint chains, written to %s\n", meshes.size(), out.c_str());
    // Lists the roads, including those too short for a mesh, so there may be more lines than
    // meshes. Lengths are rounded to one decimal: 12.34 becomes 123.4, then 123, and prints as
    // 12.3.
    for (const auto& road : adapter->roads)
        if (road)
            std::printf("%s %d points, %s long\n", road->game_object()->name().c_str(), road->control_point_count(),
                        engine::text::to_text(std::round(road->length() * 10) / 10).c_str());
}

// The scene's route guidance, which owns its road graph.
TrafficNavigation& Navigation(Call& c) {
    // Takes the first route guidance found in the order of the scene's roots and hands it out with
    // its crossings in place, so callers need not check for an empty graph.
    engine::Scene& scene = c.scene();
    TrafficNavigation* navigation = nullptr;
    for (GameObject* root : scene.root_objects())
        if (auto* n = root->get_component_in_children<TrafficNavigation>(true)) {
            navigation = n;
            break;
        }
    if (!navigation) throw Failed("the scene \"" + scene.name() + "\" has no route guidance (TrafficNavigation)");
    // A level's city, and with it the road graph, comes in over its first frames.
    for (int frame = 0; frame < 600 && navigation->crossList.empty(); ++frame) c.engine(true).step(1.0 / 60.0);
    // The wait above ends as soon as crossings turn up, or after 600 frames, which is 10 s of
    // scene time. A graph still empty by then counts as a failure.
    if (navigation->crossList.empty()) throw Failed("the route guidance of \"" + scene.name() + "\" has no crossings");
    return *navigation;
}

void RouteCache(Call& c) {
    TrafficNavigation& navigation = Navigation(c);
    // Fills the path list that is measured below. The longest path is given in crossings passed,
    // not in distance.
    navigation.CacheCrossPathList();
    std::size_t longest = 0;
    for (const auto& p : navigation.crossPathList)
        if (p) longest = std::max(longest, p->path.size());
    std::printf("route-cache: %zu crossing paths between %zu crossings, the longest over %zu crossings\n",
                navigation.crossPathList.size(), navigation.crossList.size(), longest);
}

// Thins each road's points and prints the totals. The sums are taken in loops of their own before
// and after the thinning, and null roads are skipped in all three. The tool does not call
// save_scene.
void RouteThin(Call& c) {
    TrafficNavigation& navigation = Navigation(c);
    const float angle = c.number("--max-angle", 1);
    if (!(angle >= 0 && angle <= 180)) throw Bad("--max-angle is within 0..180 degrees");
    int before = 0, after = 0;
    for (const auto& road : navigation.trafficRoads)
        if (road) before += road->control_point_count();
    for (const auto& road : navigation.trafficRoads)
        if (road) TrafficNavigation::RemoveStraightPoints(road.get(), angle);
    for (const auto& road : navigation.trafficRoads)
        if (road) after += road->control_point_count();
    std::printf("route-thin: %zu roads, %d points became %d\n", navigation.trafficRoads.size(), before, after);
}

// Picks the mission spots a level keeps. LevelCreator makes the choice and removes the rest, and
// the tool then writes the removed ones into the overlay as inactive objects.
void MissionSpots(Call& c) {
    c.scene();
    GameObject& missions = c.object("--missions");
    GameObject& finals = c.object("--finals");
    GameObject& start = c.object("--start");
    auto* creator = GameObject::create("LevelCreator")->add_component<LevelCreator>();
    creator->number = c.whole("--number", 4);
    // The spots still shown: an earlier thinning hid the others.
    for (engine::Transform* t : missions.transform()->children())
        if (t->game_object()->active_self()) creator->missionlist.emplace_back(t->game_object());
    for (engine::Transform* t : finals.transform()->children())
        if (t->game_object()->active_self()) creator->finallist.emplace_back(t->game_object());
    creator->startpoint = start.transform();
    // One spot more than --number is required, because the start point moves to a spot that was
    // removed: keeping 4 takes at least 5. The test for a negative number comes first, since the
    // cast would turn it into a huge one.
    if (creator->number < 0 || creator->missionlist.size() <= static_cast<std::size_t>(creator->number))
        throw Bad("--number must be below the " + std::to_string(creator->missionlist.size()) + " mission spots under " +
                  PathOf(missions));
    if (creator->finallist.empty()) throw Failed(PathOf(finals) + " holds no final spot");
    if (c.has("--seed")) {
        long long seed = 0;
        if (!engine::text::parse_long(c.text("--seed"), seed) || seed < 0 || seed > 4294967295LL)
            throw Bad("--seed takes a whole number within 0..4294967295");
        c.engine(true).random().seed(static_cast<std::uint32_t>(seed));
    }
    // The spots it removes are hidden in the scene's overlay (the game loads the scene as built).
    std::vector<std::pair<engine::Ref<GameObject>, std::string>> spots;
    for (auto* list : {&creator->missionlist, &creator->finallist})
        for (const auto& spot : *list) spots.emplace_back(spot, c.built_path(*spot));
    creator->CreartLevel();
    int kept = 0;
    for (const auto& [spot, path] : spots) {
        if (spot) {
            ++kept;
            std::printf("mission-spots: %s stays\n", PathOf(*spot).c_str());
        } else if (!path.empty()) {
            // Hides the spot on the next load. A removed spot without a path was not built with
            // the scene, so the overlay has no way to name it and it is skipped.
            c.record(path, "active", "0");
        }
    }
    std::printf("mission-spots: %d spots stay, %zu go; the start point is at %s\n", kept, spots.size() - kept,
                Vec(start.transform()->position()).c_str());
    c.save_scene();
}

void Grid(Call& c) {
    c.scene();
    GameObject& root = c.object("--root");
    auto* grid = root.add_component<GridSetPosition>();
    // Reset goes before the options, which then replace its defaults.
    grid->Reset();
    grid->columnCount = c.whole("--columns", 5);
    grid->rowCount = c.whole("--rows", 5);
    // Refused before SortPosition runs, since a grid needs at least one column and one row to
    // place anything.
    if (grid->columnCount < 1 || grid->rowCount < 1) throw Bad("--columns and --rows must be 1 or more");
    grid->offset = c.vector3("--offset", {10, 0, 10});
    grid->startPosition = c.vector3("--start", {0, 0, 0});
    grid->ignoreHeight = c.has("--keep-height");
    grid->SortPosition();
    std::printf("grid: %d active children of %s laid out\n", grid->activeCount, PathOf(root).c_str());
    for (engine::Transform* child : root.transform()->children())
        if (child->game_object()->active_self()) PrintPose("grid", *child->game_object());
    c.save_scene();
}

void Snap(Call& c) {
    c.scene();
    GameObject& go = c.object();
    // The three units are separate options, each with one number an axis, so positions can be
    // snapped by 0.5 while the scale gets another unit or none.
    auto* snap = go.add_component<SnapTransformValue>();
    snap->localPositionSnapUnit = c.vector3("--position-unit", {0, 0, 0});
    snap->localRotationSnapUnit = c.vector3("--rotation-unit", {0, 0, 0});
    snap->localScaleSnapUnit = c.vector3("--scale-unit", {0, 0, 0});
    snap->SnapValue();
    PrintPose("snap", go);
    c.save_scene();
}

void Rename(Call& c) {
    c.scene();
    GameObject& go = c.object();
    // A copy, not a reference, because the name is about to change and the old one is still to be
    // printed.
    const std::string before = go.name();
    auto* rename = go.add_component<MultipleRename>();
    if (c.has("--mesh-name")) {
        rename->RenameWithMeshName();
    } else {
        // Without --old the pattern is "*". --new has no fallback, so leaving it out ends the run
        // before the object is renamed.
        rename->oldName = c.text_or("--old", "*");
        if (rename->oldName.empty()) throw Bad("--old must not be empty");
        rename->targetName = c.text("--new");
        rename->addTailMark = c.has("--tail");
        rename->RenameObject();
    }
    std::printf("rename: %s -> %s\n", before.c_str(), go.name().c_str());
    c.save_scene();
}

// Counts triangles and leaves the result in the object's name. That is a change to the scene, so
// the overlay is saved even though the tool reads like a query.
void CountTriangles(Call& c) {
    c.scene();
    GameObject& go = c.object();
    auto* counter = go.add_component<TriangleCounter>();
    counter->includeChildrend = c.has("--children");
    counter->includeInactive = c.has("--include-inactive");
    const int total = counter->CountTriangle();
    std::printf("count-triangles: %d triangles in %zu meshes; the object is now named %s\n", total,
                counter->filterList.size(), go.name().c_str());
    c.save_scene();
}

void SetLayer(Call& c) {
    c.scene();
    GameObject& go = c.object();
    const std::string layer = c.text("--layer");
    // A negative number means the name is unknown. Asking first keeps the object and its children
    // from being touched for a mistyped layer.
    if (engine::LayerMask::name_to_layer(layer) < 0) throw Failed("there is no layer \"" + layer + "\"");
    auto* setter = go.add_component<SetObjectLayer>();
    setter->targetlayerName = layer;
    setter->includeChildren = !c.has("--only-self");
    setter->SetToTargetLayer();
    std::printf("set-layer: %s%s on layer %s (%d)\n", PathOf(go).c_str(), setter->includeChildren ? " and its children" : "",
                layer.c_str(), go.layer());
    c.save_scene();
}

// The selector on a fresh object with its roots and the conditions the options ask for.
ObjectSelector& Selector(Call& c, const std::string& type) {
    // Searches the type first and then narrows the results, and conditions added later narrow them
    // further. An object is therefore listed when it passes all the conditions asked for.
    c.scene();
    auto* go = GameObject::create("Selector");
    auto* selector = go->add_component<ObjectSelector>();
    selector->targetTypeName = type;
    selector->includeInactive = !c.has("--active-only");
    for (const std::string& root : c.all("--root")) {
        GameObject* r = GameObject::find(root);
        if (!r) throw Failed("there is no object \"" + root + "\" in the scene");
        selector->roots.push_back(r->transform());
    }
    // Without --root the search covers the whole scene, one root object after another.
    if (selector->roots.empty())
        for (GameObject* r : c.scene().root_objects()) selector->roots.push_back(r->transform());
    selector->SearchType();
    auto* names = go->add_component<SelectorNameCondition>();
    names->Reset();
    names->parentKeyWords = c.all("--parent-has");
    names->selfExpectWords = c.all("--name-has");
    names->selfExceptWords = c.all("--name-lacks");
    names->CullResult();
    return *selector;
}

// The scene's sprites or fonts of a name, from its images or texts.
template <typename Asset, typename Holder, typename Get>
std::vector<std::shared_ptr<Asset>> AssetsNamed(Call& c, const std::vector<std::string>& names, Get get, const char* what) {
    // Looks for each name in turn and keeps the order in which the names were given. The first
    // holder whose asset matches decides, and a name that no holder uses ends the run. An empty
    // list of names gives an empty result without searching.
    std::vector<std::shared_ptr<Asset>> found;
    for (const std::string& name : names) {
        std::shared_ptr<Asset> match;
        for (GameObject* root : c.scene().root_objects()) {
            for (auto* h : root->get_components_in_children<Holder>(true))
                if (const auto& a = get(*h); a && a->name() == name) {
                    match = a;
                    break;
                }
            // Leaves the loop over the roots as well; the break above it ends the loop over one
            // root's components.
            if (match) break;
        }
        if (!match) throw Failed(std::string("no ") + what + " of the scene is named \"" + name + "\"");
        found.push_back(match);
    }
    return found;
}

engine::Text::FontStyle StyleNamed(const std::string& s) {
    if (s == "normal") return engine::Text::FontStyle::Normal;
    if (s == "bold") return engine::Text::FontStyle::Bold;
    if (s == "italic") return engine::Text::FontStyle::Italic;
    if (s == "bold-italic") return engine::Text::FontStyle::BoldAndItalic;
    throw Bad("a font style is one of normal, bold, italic, bold-italic");
}

// Packs layers into one bit each: layers 8 and 10 give 256 + 1024 = 1280. No names give 0, and an
// unknown name ends the run before its negative number could be used as a shift.
int LayersMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) {
        const int layer = engine::LayerMask::name_to_layer(name);
        if (layer < 0) throw Failed("there is no layer \"" + name + "\"");
        mask |= 1 << layer;
    }
    return mask;
}

// The conditions on components, tags and layers, sprites, fonts and transform values.
void SelectMore(Call& c, ObjectSelector& selector, const std::string& type) {
    // Each --with-component and --without-component gets a condition of its own and culls at once,
    // so several of them must all hold. Tags and layers share one condition, as do sprites and
    // fonts.
    GameObject* go = selector.game_object();
    for (const auto& [option, expect] : {std::pair<const char*, bool>{"--with-component", true}, {"--without-component", false}})
        for (const std::string& name : c.all(option)) {
            if (name.empty()) throw Bad(std::string(option) + " needs a component type");
            auto* components = go->add_component<SelectorComponentCondition>();
            components->targetSelector = &selector;
            components->targetComponentName = name;
            components->expectComponent = expect;
            components->CullResult();
        }
    if (c.has("--tag") || c.has("--not-tag") || c.has("--layer") || c.has("--not-layer")) {
        auto* tags = go->add_component<SelectorTagAndLayerCondition>();
        tags->targetSelector = &selector;
        tags->expectTags = c.all("--tag");
        tags->exceptTags = c.all("--not-tag");
        tags->expectLayers = LayersMask(c.all("--layer"));
        tags->exceptLayers = LayersMask(c.all("--not-layer"));
        tags->CullResult();
    }
    if (c.has("--sprite") || c.has("--not-sprite")) {
        // Checked before the condition is added, because sprites are a property of images. The
        // font rules below ask for texts in the same way.
        if (type != "Image") throw Bad("the sprite rules need --type Image");
        auto sprite = [](const engine::Image& i) { return i.sprite(); };
        auto* images = go->add_component<SelectorImageCondition>();
        images->targetSelector = &selector;
        images->expectSprites = AssetsNamed<engine::Sprite, engine::Image>(c, c.all("--sprite"), sprite, "sprite");
        images->exceptSprites = AssetsNamed<engine::Sprite, engine::Image>(c, c.all("--not-sprite"), sprite, "sprite");
        images->CullResult();
    }
    if (c.has("--font") || c.has("--not-font") || c.has("--font-style") || c.has("--not-font-style")) {
        if (type != "Text") throw Bad("the font rules need --type Text");
        auto font = [](const engine::Text& t) { return t.font(); };
        auto* texts = go->add_component<SelectorTextCondition>();
        texts->targetSelector = &selector;
        texts->expectFonts = AssetsNamed<engine::Font, engine::Text>(c, c.all("--font"), font, "font");
        texts->exceptFonts = AssetsNamed<engine::Font, engine::Text>(c, c.all("--not-font"), font, "font");
        for (const auto& s : c.all("--font-style")) texts->expectFontsStyle.push_back(StyleNamed(s));
        for (const auto& s : c.all("--not-font-style")) texts->exceptFontsStyle.push_back(StyleNamed(s));
        texts->CullResult();
    }
    // --where position.x>5: local position or scale, or the world rotation's angles, against a number.
    for (const std::string& rule : c.all("--where")) {
        // Splits at the first sign: in "position.x>5" it stands at index 10, so the name is
        // "position.x" and the number 5. "position.x>=5" leaves "=5", which is no number and is
        // refused.
        const auto at = rule.find_first_of("<=>");
        const std::string value = at == std::string::npos ? "" : rule.substr(at + 1);
        float target = 0;
        if (at == std::string::npos || !ParseFloat(value, target))
            throw Bad("--where takes PROPERTY.AXIS<NUMBER, =NUMBER or >NUMBER (position, rotation or scale; x, y or z), not \"" +
                      rule + "\"");
        auto* values = go->add_component<SelectorTransformCondition>();
        values->targetSelector = &selector;
        values->targetValue = target;
        // The sign becomes 1 for above, -1 for below and 0 for equal.
        values->flag = rule[at] == '>' ? 1 : rule[at] == '<' ? -1 : 0;
        using Cull = void (SelectorTransformCondition::*)();
        // Maps the name to the member function that culls by that property and axis. The table is
        // static and is built once, however many rules there are.
        static const std::map<std::string, Cull> culls{
            {"position.x", &SelectorTransformCondition::CullTranformLocalPositionX},
            {"position.y", &SelectorTransformCondition::CullTranformLocalPositionY},
            {"position.z", &SelectorTransformCondition::CullTranformLocalPositionZ},
            {"rotation.x", &SelectorTransformCondition::CullTranformLocalRotationX},
            {"rotation.y", &SelectorTransformCondition::CullTranformLocalRotationY},
            {"rotation.z", &SelectorTransformCondition::CullTranformLocalRotationZ},
            {"scale.x", &SelectorTransformCondition::CullTranformLocalScaleX},
            {"scale.y", &SelectorTransformCondition::CullTranformLocalScaleY},
            {"scale.z", &SelectorTransformCondition::CullTranformLocalScaleZ}};
        // A name outside the table, such as "position.w", is an error and not a rule that passes
        // everything.
        auto cull = culls.find(rule.substr(0, at));
        if (cull == culls.end())
            throw Bad("--where names position, rotation or scale and an axis: position.x, not \"" + rule.substr(0, at) + "\"");
        (values->*(cull->second))();
    }
}

void PrintResults(const char* tool, const ObjectSelector& s) {
    // The number counts all results, while entries that have become null get no line below it.
    std::printf("%s: %zu found\n", tool, s.results.size());
    for (const auto& r : s.results)
        if (r) std::printf("%s %s\n", PathOf(*r->game_object()).c_str(), r->class_info().name().c_str());
}

// Lists the components of a type that pass the conditions. The rules on sub-meshes, materials and
// shaders are added here and insist on the matching --type; SelectMore adds the rest. Nothing in
// the scene is saved.
void Select(Call& c) {
    const std::string type = c.text_or("--type", "Transform");
    ObjectSelector& selector = Selector(c, type);
    GameObject* go = selector.game_object();
    if (c.has("--single-submesh") || c.has("--multi-submesh")) {
        if (type != "MeshFilter") throw Bad("the sub-mesh rules need --type MeshFilter");
        auto* meshes = go->add_component<SelectorMeshFilterCondition>();
        meshes->targetSelector = &selector;
        meshes->requireSingleSubMesh = c.has("--single-submesh");
        meshes->requireMultiSubMesh = c.has("--multi-submesh");
        meshes->CullResult();
    }
    if (c.has("--single-material") || c.has("--multi-material") || c.has("--shader")) {
        if (type != "Renderer") throw Bad("the material and shader rules need --type Renderer");
        auto* renderers = go->add_component<SelectorRendererCondition>();
        renderers->targetSelector = &selector;
        renderers->requireSingleMatetrial = c.has("--single-material");
        renderers->requireMultiMatetrial = c.has("--multi-material");
        renderers->expectShaders = c.all("--shader");
        renderers->CullResult();
    }
    SelectMore(c, selector, type);
    PrintResults("select", selector);
}

// The scene's material of that name, on any renderer.
std::shared_ptr<engine::Material> SceneMaterial(engine::Scene& scene, const std::string& name) {
    // Returns the first match in root order, or null. Two different materials of the same name
    // cannot be told apart here.
    for (GameObject* root : scene.root_objects())
        for (auto* r : root->get_components_in_children<engine::Renderer>(true))
            for (const auto& m : r->shared_materials())
                if (m && m->name() == name) return m;
    return nullptr;
}

// Replaces materials on the renderers that pass the selection. The name rules narrow the renderers
// first, then the material rules do, and what is left after that is changed.
void ReplaceMaterials(Call& c) {
    ObjectSelector& selector = Selector(c, "Renderer");
    GameObject* go = selector.game_object();
    auto* condition = go->add_component<SelectorRendererCondition>();
    condition->Reset();
    condition->requireSingleMatetrial = c.has("--single-material");
    condition->requireMultiMatetrial = c.has("--multi-material");
    condition->expectShaders = c.all("--shader");
    auto* replace = go->add_component<MaterialReplace>();
    replace->Reset();
    engine::Scene& scene = c.scene();
    const auto& olds = c.all("--old");
    const auto& news = c.all("--new");
    // The lists are matched by position: the first --old goes with the first --new. Unequal
    // lengths would leave a material without a partner.
    if (olds.empty() || olds.size() != news.size()) throw Bad("replace-material needs pairs of --old NAME --new NAME");
    for (std::size_t i = 0; i < olds.size(); ++i) {
        auto old = SceneMaterial(scene, olds[i]);
        if (!old) throw Failed("no renderer of the scene has a material \"" + olds[i] + "\"");
        auto fresh = SceneMaterial(scene, news[i]);
        // A new name that no renderer uses gets a fresh material with the old one's shader. An old
        // name has to exist already, since there would be nothing to replace.
        if (!fresh) fresh = std::make_shared<engine::Material>(news[i], old->shader());
        replace->oldMaterials.push_back(old);
        replace->newMaterials.push_back(fresh);
        // Limits the condition to renderers that use one of the old materials, so others do not
        // turn up in the results.
        condition->expectMaterials.push_back(old);
    }
    // Has to run after the lists are filled and before Replace, which works on the renderers left.
    condition->CullResult();
    const int changed = replace->Replace();
    std::printf("replace-material: %d renderers changed\n", changed);
    PrintResults("replace-material", selector);
    c.save_scene();
}

void ColourText(Call& c) {
    c.engine(false);
    auto* go = GameObject::create("Colour");
    auto* colour = go->add_component<GetColorData>();
    const auto v = Numbers("--color", c.text("--color"), 4);
    colour->nowColor = engine::Color(v[0], v[1], v[2], v[3]);
    colour->addSemicolon = c.has("--apostrophe");
    colour->isConvert = !c.has("--plain");
    colour->GetColor();
    std::printf("%s\n", colour->colordata.c_str());
}

// The source tree's catalogue folder, found from the content folder the game runs on (a build folder links it).
std::string SourceCatalogueFolder(engine::Engine& eng) {
    std::error_code ec;
    // Resolves links, so content linked into a build folder leads back to the real folder. For a
    // content folder /src/content the result is /src/frame/catalogue. An empty result means there
    // is none, and the caller then asks for --out.
    const auto content = std::filesystem::canonical(eng.resources().content_dir(), ec);
    if (ec) return "";
    const auto folder = content.parent_path() / "frame" / "catalogue";
    return std::filesystem::is_directory(folder, ec) ? folder.string() : "";
}

// Generates the catalogues in memory and compares them with the files in the folder. With --check
// it stops there; otherwise it writes them.
void Catalogue(Call& c) {
    engine::Engine& eng = c.engine(true);
    const std::string folder = c.has("--out") ? c.text("--out") : SourceCatalogueFolder(eng);
    if (folder.empty()) throw Bad("there is no source tree beside the content folder: give --out DIR");
    const auto files = CatalogueGenerator::Generate(eng);
    const auto differ = CatalogueGenerator::Differences(files, folder);
    if (c.has("--check")) {
        for (const auto& f : differ) std::printf("catalogue: %s/%s is not what the content gives\n", folder.c_str(), f.c_str());
        // Thrown after the differing files are listed, so that the run ends with status 2 and a
        // build step can act on it.
        if (!differ.empty()) throw Failed("the catalogues are out of date: run busgame --tool catalogue");
        std::printf("catalogue: %s is up to date\n", folder.c_str());
        return;
    }
    std::string error;
    if (!CatalogueGenerator::Write(files, folder, &error)) throw Failed(error);
    // The count of differing files was taken before the write, so it tells how many the run really
    // changed.
    std::printf("catalogue: %zu of %zu files changed in %s\n", differ.size(), files.size(), folder.c_str());
}

// The table behind parsing, help and lookup. Each row holds the name, the usage text, the summary,
// the options that take a value, the switches and the function. It is built on the first call and
// stays constant, so the references that RunOne and Call keep into it hold until the program ends.
const std::vector<Tool>& Tools() {
    static const std::vector<Tool> tools{
        {"spline-fence", "--points P --out FILE.obj [--height H] [--closed] [--faces F] [--texture-unit U,V] [--texture-offset U,V] [--name N]",
         "a fence (vertical strip) along the spline", {"--points", "--out", "--height", "--faces", "--texture-unit", "--texture-offset", "--name"},
         {"--closed"}, Fence},
        {"spline-plane", "--points P --out FILE.obj [--faces F] [--texture-unit U,V] [--texture-offset U,V] [--name N]",
         "a flat fan over the spline's points", {"--points", "--out", "--faces", "--texture-unit", "--texture-offset", "--name"}, {}, Plane},
        {"spline-road", "--points P --out FILE.obj [--width W] [--uv-mode M] [--closed] [--faces F] [--texture-unit U,V] [--texture-offset U,V] [--name N]",
         "a flat road of W (12) along the spline", {"--points", "--out", "--width", "--uv-mode", "--faces", "--texture-unit", "--texture-offset", "--name"},
         {"--closed"}, Road},
        {"spline-tube", "--points P --out FILE.obj [--size W,H] [--hollow X,Y] [--caps] [--mirror horizontal|vertical] [--follow-bends] [--uv-mode M] [--closed] [--faces F] [--texture-unit U,V] [--name N]",
         "a rectangle tube along the spline, solid or hollow, with or without caps",
         {"--points", "--out", "--size", "--hollow", "--mirror", "--uv-mode", "--faces", "--texture-unit", "--texture-offset", "--name"},
         {"--caps", "--follow-bends", "--closed"}, Tube},
        {"spline-connect", "--spline P --spline P ... [--type last-first|first-first|last-last] [--max-offset D] [--with-height] [--keep-both-points]",
         "joins splines whose ends meet; prints the joined splines", {"--spline", "--type", "--max-offset"},
         {"--with-height", "--keep-both-points"}, Connect},
        {"spline-segments", "--points P --cull|--add [--min-distance D] [--max-distance D] [--max-angle DEG]",
         "thins out points on straight stretches (--cull) or adds points on long segments (--add); prints the points",
         {"--points", "--min-distance", "--max-distance", "--max-angle"}, {"--cull", "--add"}, Segments},
        {"spline-nearest", "--points P --at X,Y,Z", "the control point nearest to a position", {"--points", "--at"}, {}, Nearest},
        {"spline-select", "--scene NAME --root PATH [--key WORD]",
         "the splines under a root whose parent's name holds the key", {"--scene", "--root", "--key"}, {}, SelectSplines},
        {"export-mesh", "--scene NAME --out FILE.obj [--include-inactive]",
         "writes the meshes of the scene's objects (world space) as a Wavefront OBJ file", {"--scene", "--out"},
         {"--include-inactive"}, ExportMesh},
        {"terrain-new", "--out FILE.terrain [--resolution N] [--size X,Y,Z] [--height H] [--hill X,Z,RADIUS,TOP]",
         "a new height-map terrain file (heights and hill as fractions)",
         {"--out", "--resolution", "--size", "--height", "--hill"}, {}, TerrainNew},
        {"terrain-set", "--file FILE.terrain --at X,Y,Z [--at ...] [--mode any|raise|lower]",
         "sets the grid points under world positions to their heights", {"--file", "--at", "--mode"}, {}, TerrainSet},
        {"terrain-info", "--file FILE.terrain | --scene NAME [--object PATH] | --template PATH",
         "what a terrain file, or each terrain a scene or a level template builds, holds: grid, heights, trees, layers and the share of each layer",
         {"--file", "--scene", "--object", "--template"}, {}, TerrainInfo},
        {"transform", "--scene NAME --object PATH [--space world|self|local] [--property position|rotation|scale] [--op add|multiply|set] --value X,Y,Z",
         "adjusts an object's transform; prints its pose", {"--scene", "--object", "--space", "--property", "--op", "--value"}, {}, Transform},
        {"transform-random", "--scene NAME --object PATH [--space world|self|local] [--property position|rotation|scale] [--op add|multiply|set] --from X,Y,Z --to X,Y,Z [--seed N]",
         "adjusts an object's transform by a value drawn between two (each axis on its own)",
         {"--scene", "--object", "--space", "--property", "--op", "--from", "--to", "--seed"}, {}, TransformRandom},
        {"track", "--scene NAME --object PATH [--position-of PATH] [--position-axes X,Y,Z] [--rotation-of PATH] [--rotation-axes X,Y,Z] [--local]",
         "puts an object at another's position and rotation, each axis scaled by a factor (0 leaves it out)",
         {"--scene", "--object", "--position-of", "--position-axes", "--rotation-of", "--rotation-axes"}, {"--local"}, Track},
        {"center", "--scene NAME --object PATH --item PATH [--item PATH ...]",
         "puts an object at the middle of the box around the items", {"--scene", "--object", "--item"}, {}, Center},
        {"fix-to", "--scene NAME --object PATH --target PATH", "puts an object on a target, facing its way",
         {"--scene", "--object", "--target"}, {}, FixTo},
        {"face", "--scene NAME --object PATH [--target PATH] [--roll DEG] [--rename-target]",
         "turns an object to look at its target (by default the child or sibling named after it + Target), rolled by DEG",
         {"--scene", "--object", "--target", "--roll"}, {"--rename-target"}, Face},
        {"pivot-bottom", "--scene NAME --object PATH [--move none|offset|lowest|ground]",
         "how far the object's mesh reaches below its pivot; moves it up by that or onto the ground",
         {"--scene", "--object", "--move"}, {}, PivotBottom},
        {"detach", "--scene NAME --object PATH", "makes an object a top-level object of its scene, keeping its world pose",
         {"--scene", "--object"}, {}, Detach},
        {"rename-by-mesh", "--scene NAME --root PATH [--except WORD ...]",
         "names the objects with meshes under a root after their meshes, except meshes whose name holds a word",
         {"--scene", "--root", "--except"}, {}, RenameByMesh},
        {"replace-object", "--scene NAME --object PATH --with PATH [--use-template-name] [--keep-scale]",
         "puts a copy of one object where another stands (same parent, place and pose) and hides the other",
         {"--scene", "--object", "--with"}, {"--use-template-name", "--keep-scale"}, ReplaceObject},
        {"road-tiles", "--template PATH --out FILE.roadlevel [--easy N] [--medium N] [--hard N] [--weather N] [--seed N]",
         "generates a new chain of road tiles for a road-tile level (RoadLevel/...) and writes its layout, which the TestAuthored scene lays out",
         {"--template", "--out", "--easy", "--medium", "--hard", "--weather", "--seed"}, {}, RoadTiles},
        {"route-roads", "--scene NAME --out FILE.obj [--min-offset D] [--width W]",
         "makes one road spline per traffic waypoint chain of the scene (the road graph's roads) and writes them as road meshes",
         {"--scene", "--out", "--min-offset", "--width"}, {}, RouteRoads},
        {"route-cache", "--scene NAME", "bakes the route graph's crossing-path cache of the scene's route guidance; prints its size",
         {"--scene"}, {}, RouteCache},
        {"route-thin", "--scene NAME [--max-angle DEG]",
         "removes the points of the route graph's roads that bend less than DEG (1); prints the points before and after",
         {"--scene", "--max-angle"}, {}, RouteThin},
        {"mission-spots", "--scene NAME --missions PATH --finals PATH --start PATH [--number N] [--seed N]",
         "keeps N (4) random mission spots (children of --missions) and one final spot, and stands the start point where a removed mission spot was",
         {"--scene", "--missions", "--finals", "--start", "--number", "--seed"}, {}, MissionSpots},
        {"grid", "--scene NAME --root PATH [--columns N] [--rows N] [--offset X,Y,Z] [--start X,Y,Z] [--keep-height]",
         "lays the active children of a root out in a grid; prints their poses",
         {"--scene", "--root", "--columns", "--rows", "--offset", "--start"}, {"--keep-height"}, Grid},
        {"snap", "--scene NAME --object PATH [--position-unit X,Y,Z] [--rotation-unit X,Y,Z] [--scale-unit X,Y,Z]",
         "snaps an object's local values to units", {"--scene", "--object", "--position-unit", "--rotation-unit", "--scale-unit"}, {}, Snap},
        {"rename", "--scene NAME --object PATH (--new TEXT [--old TEXT|*] [--tail] | --mesh-name)",
         "renames an object", {"--scene", "--object", "--old", "--new"}, {"--tail", "--mesh-name"}, Rename},
        {"count-triangles", "--scene NAME --object PATH [--children] [--include-inactive]",
         "counts an object's triangles and writes the count into its name", {"--scene", "--object"},
         {"--children", "--include-inactive"}, CountTriangles},
        {"set-layer", "--scene NAME --object PATH --layer NAME [--only-self]", "puts an object (and its children) on a layer",
         {"--scene", "--object", "--layer"}, {"--only-self"}, SetLayer},
        {"select", "--scene NAME [--type T] [--root PATH ...] [--parent-has W] [--name-has W] [--name-lacks W] [--single-submesh|--multi-submesh] [--single-material|--multi-material] [--shader S] [--active-only] [--with-component T] [--without-component T] [--tag W] [--not-tag W] [--layer L] [--not-layer L] [--sprite NAME] [--not-sprite NAME] [--font NAME] [--not-font NAME] [--font-style S] [--not-font-style S] [--where position.x>5]",
         "the components of a type under the roots that pass the conditions (S: normal, bold, italic, bold-italic; --where on local position or scale, or world rotation, with <, = or >)",
         {"--scene", "--type", "--root", "--parent-has", "--name-has", "--name-lacks", "--shader", "--with-component",
          "--without-component", "--tag", "--not-tag", "--layer", "--not-layer", "--sprite", "--not-sprite", "--font", "--not-font",
          "--font-style", "--not-font-style", "--where"},
         {"--single-submesh", "--multi-submesh", "--single-material", "--multi-material", "--active-only"}, Select},
        {"replace-material", "--scene NAME --old NAME --new NAME [...] [--root PATH ...] [--parent-has W] [--name-has W] [--name-lacks W] [--single-material|--multi-material] [--shader S]",
         "replaces materials on the renderers a renderer condition keeps",
         {"--scene", "--old", "--new", "--root", "--parent-has", "--name-has", "--name-lacks", "--shader"},
         {"--single-material", "--multi-material", "--active-only"}, ReplaceMaterials},
        {"catalogue", "[--out DIR] [--check]",
         "writes the scene and resource catalogues from the content (into the source tree's frame/catalogue); --check only compares",
         {"--out"}, {"--check"}, Catalogue},
        {"color", "--color R,G,B,A [--apostrophe] [--plain]", "a colour (0..1) as text: '255,127,0,255", {"--color"},
         {"--apostrophe", "--plain"}, ColourText},
    };
    return tools;
}

// Declared ahead because RunScript runs its lines through RunOne, which in turn starts RunScript.
int RunOne(const std::vector<std::string>& args, const std::string& data_dir,
           const std::function<void(engine::Engine&)>& content);

// Runs a file of commands one after another and stops at the first that fails. What earlier lines
// wrote stays in place, and each line starts with a new engine.
int RunScript(const std::string& path, const std::string& data_dir, const std::function<void(engine::Engine&)>& content) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "busgame: script: %s is not a file of tool commands\n", path.c_str());
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "busgame: script: cannot read %s\n", path.c_str());
        return 2;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank lines and comments too, so the number in a message is the line's number in
        // the file.
        ++number;
        if (number > 10000) {
            std::fprintf(stderr, "busgame: %s: a tool script has at most 10000 lines\n", path.c_str());
            return 2;
        }
        // Cuts at the first # wherever it stands, so a name that holds one cannot be written in a
        // script.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> args;
        // Splits at white space without regard to quotes, so a value in a script cannot hold a
        // space.
        for (std::string w; words >> w;) args.push_back(w);
        if (args.empty()) continue;
        // Refusing nested scripts also rules out a script that would run itself without end.
        if (args[0] == "script") {
            std::fprintf(stderr, "busgame: %s line %d: a tool script cannot run another\n", path.c_str(), number);
            return 2;
        }
        std::printf("> %s\n", line.c_str());
        // Flushed before the command runs, so its heading comes ahead of what the command puts on
        // standard error.
        std::fflush(stdout);
        if (int code = RunOne(args, data_dir, content); code != 0) {
            std::fprintf(stderr, "busgame: %s line %d failed\n", path.c_str(), number);
            return 2;
        }
    }
    return 0;
}

int RunOne(const std::vector<std::string>& args, const std::string& data_dir,
           const std::function<void(engine::Engine&)>& content) {
    // Both cases print the help, but calling without a tool name counts as an error and returns 2,
    // while asking for help returns 0.
    if (args.empty() || args[0] == "help" || args[0] == "--help") {
        std::fputs(AuthoringCommand::Usage().c_str(), stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "script") {
        if (args.size() != 2) {
            std::fprintf(stderr, "busgame: script takes one file\n");
            return 2;
        }
        return RunScript(args[1], data_dir, content);
    }
    const auto& tools = Tools();
    auto tool = std::find_if(tools.begin(), tools.end(), [&](const Tool& t) { return args[0] == t.name; });
    if (tool == tools.end()) {
        std::fprintf(stderr, "busgame: unknown tool \"%s\" (busgame --tool help lists them)\n", args[0].c_str());
        return 2;
    }
    try {
        // Lives inside the try block, so the engine and its scene are gone before a handler prints
        // its message, and before the next line of a script begins.
        Call call(*tool, data_dir, content);
        call.parse(std::vector<std::string>(args.begin() + 1, args.end()));
        tool->run(call);
        std::fflush(stdout);
        // Reached when the tool has gone through. A failed run skips it and prints its one line
        // alone.
        call.report_log();
        return 0;
    } catch (const ToolError& e) {
        // Output already printed by the tool is sent out first, so the error line comes after it
        // when both streams share a terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "busgame: %s: %s%s\n", tool->name, e.message.c_str(),
                     e.code == 2 ? " (busgame --tool help lists its options)" : "");
        return 2;
    } catch (const std::exception& e) {
        // Catches what the tools do not turn into a ToolError themselves, such as an exception
        // from the standard library. ToolError has no base class, which is why it needs the
        // handler above.
        std::fflush(stdout);
        std::fprintf(stderr, "busgame: %s: failed: %s\n", tool->name, e.what());
        return 2;
    }
}

} // namespace

// Builds the help from the same table that the tools run from, so a new row shows up here without
// further work. The closing text explains the letters used in the usage lines.
std::string AuthoringCommand::Usage() {
    std::string s = "Authoring tools: busgame --tool [--data-dir DIR] NAME [options]\n"
                    "  help                 this list\n"
                    "  script FILE          runs a file of tool commands, one a line (# starts a comment)\n";
    for (const Tool& t : Tools()) s += "  " + std::string(t.name) + " " + t.usage + "\n      " + t.summary + "\n";
    s += "P is a list of points x,y,z separated by ';' (quote it for the shell). F is none, front, back or both;\n"
         "M is vertex, point or mixed. A relative --out (and a terrain --file not found as given) is in the\n"
         "data folder's authored/ folder, which the TestAuthored scene shows; an existing file there that is not\n"
         "the tool's own kind is kept unless --force is given. Tools that change a scene save the change in\n"
         "the data folder's authored/SCENE.overlay, which the game applies when it loads the scene (after the\n"
         "shipped content/tools/SCENE.overlay); the next tool on that scene starts from it. Every error is one\n"
         "line on standard error and exit status 2.\n";
    return s;
}

// Entry point for the game's --tool mode. Takes the arguments after it and returns the exit
// status: 0 on success, 2 on failure.
int AuthoringCommand::Run(const std::vector<std::string>& args,
                          const std::function<void(engine::Engine&)>& register_content,
                          const std::string& default_data_dir) {
    std::vector<std::string> rest = args;
    std::string data_dir = default_data_dir;
    // The data folder is recognised as the first argument alone, ahead of the tool's name. Further
    // back it would reach the tool's parser, which refuses what its row does not list.
    if (rest.size() >= 2 && rest[0] == "--data-dir") {
        data_dir = rest[1];
        if (data_dir.empty()) {
            std::fprintf(stderr, "busgame: --data-dir needs a folder, not an empty name\n");
            return 2;
        }
        // Drops the option and its folder, so the tool's name is at the front, where RunOne
        // expects it.
        rest.erase(rest.begin(), rest.begin() + 2);
    }
    return RunOne(rest, data_dir, register_content);
}
