// Every component class the game registers is met where a player or a
// developer reaches it: in a scene of the build list (as it stands after its
// start-up) or in an object template the game instantiates. A class counts as
// met when it or a class derived from it stands there. The few that stand
// nowhere are listed below, each with its reason; a listed class that is met
// after all fails the test too, so the list stays as short as it is true.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

// Classes no scene or template holds, each with its reason.
const std::map<std::string, std::string> kUnplaced = {
    // A class of its own kind.
    {"TestWindow", "the window registry's test object: the scene that holds it is a test scene, not shipped"},

    // ---- placed by other work in progress ----
};

// The game's folders (the engine's own classes are the platform, met through them).
const char* const kGameFolders[] = {"frame", "ui", "vehicle", "missions", "world", "garage", "services", "tools",
                                    "content", "app"};

// Registered name (unique, where two classes share a C++ name) -> the class's C++ name, read from the ENGINE_CLASS lines of the sources.
std::map<std::string, std::string> registered_classes() {
    const std::regex line(R"re(ENGINE_CLASS\(\s*([A-Za-z_:][A-Za-z0-9_:]*)\s*,[^,]+,\s*"([^"]+)"\s*\))re");
    std::map<std::string, std::string> classes;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (auto it = std::sregex_iterator(source.begin(), source.end(), line); it != std::sregex_iterator(); ++it) {
                std::string cpp = (*it)[1];
                if (const auto colons = cpp.rfind("::"); colons != std::string::npos) cpp = cpp.substr(colons + 2);
                classes[(*it)[2]] = cpp;
            }
        }
    }
    return classes;
}

void collect(const engine::GameObject& object, std::set<std::string>& met) {
    for (const auto& component : object.components())
        for (const engine::ClassInfo* c = &component->class_info(); c; c = c->base()) met.insert(c->name());
    for (engine::Transform* child : object.transform()->children()) collect(*child->game_object(), met);
}

class ReachTest : public testing_support::EngineTest {
protected:
    ReachTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
};

TEST_F(ReachTest, EveryComponentClassIsPlacedInAShippedSceneOrTemplateOrListedWithItsReason) {
    const std::map<std::string, std::string> classes = registered_classes();
    ASSERT_GT(classes.size(), 300u) << "run from the source tree's root";

    std::set<std::string> met;
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        scenes.load_scene(i);
        run_frames(30);
        for (engine::Scene* scene : scenes.loaded_scenes_and_kept())
            for (engine::GameObject* root : scene->root_objects()) collect(*root, met);
    }
    auto& resources = engine().resources();
    for (const std::string& path : resources.paths_under(""))
        if (resources.has_template(path))
            if (engine::GameObject* root = resources.load_template(path)) collect(*root, met);

    std::set<std::string> unplaced;
    for (const auto& [name, cpp] : classes)
        if (!met.count(name)) unplaced.insert(name);
    for (const std::string& name : unplaced)
        EXPECT_TRUE(kUnplaced.count(name)) << name << " (" << classes.at(name) << ") stands in no scene or template";
    for (const auto& [name, reason] : kUnplaced)
        EXPECT_TRUE(unplaced.count(name)) << name << " is placed now: take it off the list";
}

} // namespace
