#pragma once
// What the scene tools changed in a scene, kept as a file the game applies
// whenever it loads that scene. The file holds one change a line, tab
// separated: the object's path as the scene builds it, the property and its
// value:
//
//   City/Ground<TAB>name<TAB>Meadow
//   Mover/MainCamera<TAB>position<TAB>0,45,-70
//   City/Ground<TAB>materials<TAB>Mover
//
// Properties: name, position, rotation (local Euler angles), scale (local),
// layer (by name), active (0 or 1), parent (a built path, "" for the root),
// materials (the renderer's slots by material name; a name the scene lacks
// becomes a plain material of that name) and replace (a copy of the object
// at a built path takes this one's place, which is hidden; "template-name"
// and "keep-scale" may follow). Replacements apply after every other line. Paths always name objects as
// built, so a renamed object keeps its line and later files build on earlier
// ones. A line that names no object or holds a bad value is logged and left
// out; the rest still applies.
//
// The game applies the shipped file (content/tools/<scene>.overlay) and then
// the data folder's (authored/<scene>.overlay), which the tools write.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}

class SceneOverlay {
public:
    // Overlay files past this size are refused.
    static constexpr long long kMaxFileBytes = 4 * 1024 * 1024;

    static std::string FileName(const std::string& scene) { return scene + ".overlay"; }
    // The shipped overlays' folder and the data folder's.
    static std::string ShippedFolder(engine::Engine& engine);
    static std::string AuthoredFolder(const std::string& data_dir);

    // Remembers every object of the scene by its path as built (call it as
    // soon as the scene is built) and marks their values.
    void Capture(engine::Scene& scene);
    // Applies a file to the captured objects and keeps its lines. A missing
    // file is no change (true); an unreadable one is false with the reason.
    // `applied` counts the lines that took effect.
    bool ApplyFile(const std::string& path, std::string* error, int* applied = nullptr);
    // Marks the objects' values now: what changes after this is what a tool did
    // (the scene's own scripts may move things in the frames before).
    void Mark();
    // The applied lines, each replaced or joined by what differs from the marked values now.
    std::vector<std::string> Lines() const;
    // Writes Lines() to the file (made or replaced); false with the reason.
    bool Save(const std::string& path, std::string* error) const;
    // The objects Lines() change.
    int ChangedObjects() const;
    // A change no value of the object shows (a replacement): kept among the lines.
    void Record(const std::string& built_path, const std::string& property, const std::string& value);

    // The built path an object was captured under ("" when it was not).
    std::string BuiltPath(const engine::GameObject* go) const;

    // The game's side: every single load of a scene applies its shipped and
    // authored overlays, with a report line for each file that changed something.
    static void Install(engine::Engine& engine);

private:
    struct Values {
        std::string name;
        engine::Vector3 position;
        engine::Vector3 rotation;
        engine::Vector3 scale;
        int layer = 0;
        bool active = true;
        std::string parent;  // built path
        std::vector<std::string> materials;
        bool has_renderer = false;
    };
    struct Entry {
        engine::Ref<engine::GameObject> object;
        Values marked;
    };
    Values Read(engine::GameObject& go) const;
    bool ApplyLine(const std::string& line, std::string& problem);

    engine::Scene* scene_ = nullptr;
    std::map<std::string, Entry> objects_;  // by built path
    std::map<engine::ObjectId, std::string> paths_;  // built paths by instance id
    std::map<std::pair<std::string, std::string>, std::string> applied_;  // path, property: value
};
