/*
 * Loads the build list's scenes in turn by index, steps once after each and compares the active
 * scene's name with the listed one. The log is read after the last scene, so one scene's error
 * does not keep the next from loading.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

class ContentRegistryTest : public testing_support::EngineTest {};

// Every registered scene builds and wakes without an error.
TEST_F(ContentRegistryTest, EveryBuildListSceneLoadsCleanly) {
    content::register_content(engine());
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        std::string name = scenes.scene_name_at(i);
        EXPECT_FALSE(name.empty()) << "no scene at build index " << i;
        scenes.load_scene(i);
        step();
        ASSERT_NE(scenes.active_scene(), nullptr);
        EXPECT_EQ(scenes.active_scene()->name(), name);
    }
    for (const auto& e : log().entries())
        EXPECT_LT(static_cast<int>(e.level), static_cast<int>(engine::LogLevel::Error)) << e.text;
}

} // namespace
