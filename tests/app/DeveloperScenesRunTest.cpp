// The developer test scenes played from their shipped scripts: every button a
// script presses is there to be pressed, and what it does shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class DeveloperScenesRunTest : public app_test::AppRunTest {
protected:
    // From the title through the console, or (`direct`) opened at once by --test-scene.
    std::string play(const std::string& scene, const std::string& script, bool direct = false) {
        busgame::AppOptions o;
        o.seconds = 45;
        o.data_dir = dir.string();
        o.script = script;
        if (direct) o.test_scene = scene;
        o.echo_log = true;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = busgame::GameApp::run(o);
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout() + log;
        EXPECT_EQ(code, 0) << out;
        EXPECT_EQ(out.find("script line"), std::string::npos) << out;  // every press found its button
        EXPECT_NE(out.find("scene " + scene + " at"), std::string::npos) << out;
        return out;
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(DeveloperScenesRunTest, TheOverlaysSceneTakesEachKindOfShotAndClearsThem) {
    const std::string out = play("TestDebugOverlays", "content/scripts/debug_overlays_buttons.txt");
    EXPECT_EQ(count(out, "Save Screenshot "), 3) << out;
    const auto shots = dir / "Pictures" / "City Bus Driver";
    ASSERT_TRUE(std::filesystem::is_directory(shots));
    EXPECT_TRUE(std::filesystem::is_empty(shots));  // cleared at the end
    EXPECT_TRUE(std::filesystem::exists(dir / "overlays_shots.png"));
}

TEST_F(DeveloperScenesRunTest, TheServicesScenePressesEveryOperationAndItsLogStaysInItsBox) {
    const std::string out = play("TestServices", "content/scripts/services_buttons.txt");
    EXPECT_NE(out.find("dialog MessageBox closed"), std::string::npos) << out;  // the rate-me question, answered
    EXPECT_NE(out.find("paused at "), std::string::npos) << out;               // Freeze
    EXPECT_NE(out.find("resumed at "), std::string::npos) << out;              // Normal
    EXPECT_EQ(out.find("Empty Event Name"), std::string::npos) << out;         // the event field holds a name
    EXPECT_TRUE(std::filesystem::exists(dir / "services.png"));
}

TEST_F(DeveloperScenesRunTest, TheDialogsSceneAnswersEveryBoxAndClaimsTheDailyBonus) {
    const std::string out = play("TestDialogs", "content/scripts/dialogs_buttons.txt");
    // The tip, yes, no and the options' cancel: each answer's tip closes the box.
    EXPECT_EQ(count(out, "dialog MessageBox closed"), 4) << out;
    EXPECT_NE(out.find("coins +50 (earned) now 550"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "dialogs_bonus.png"));
}

TEST_F(DeveloperScenesRunTest, TheLoaderOpensAnotherTestSceneAndBackGoesThroughTheLoadingScene) {
    const std::string out = play("TestPathLog", "content/scripts/test_scene_loader.txt");
    // The run starts on the title; Back comes to it again at the end.
    const auto picker = out.find("scene TestColorPicker at "), loading = out.rfind("scene Loading at "),
               cover = out.rfind("scene Cover at ");
    ASSERT_NE(picker, std::string::npos) << out;
    ASSERT_NE(loading, std::string::npos) << out;
    ASSERT_NE(cover, std::string::npos) << out;
    EXPECT_LT(picker, loading);
    EXPECT_LT(loading, cover);
}

TEST_F(DeveloperScenesRunTest, TheVideoScenePlaysTheShippedClip) {
    const std::string out = play("TestVideo", "content/scripts/video_buttons.txt", true);
    EXPECT_NE(out.find("ScanVideoFile: 1 in Folder"), std::string::npos) << out;  // the packaged folder holds the clip
    EXPECT_EQ(out.find("does not play"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "video_playing.png"));
}

TEST_F(DeveloperScenesRunTest, ThePromotionScenePressesEveryButtonAndAnswersItsTips) {
    const std::string out = play("TestPromotion", "content/scripts/promotion_buttons.txt");
    EXPECT_EQ(count(out, "dialog MessageBox closed"), 3) << out;
    EXPECT_NE(out.find("open url mailto:"), std::string::npos) << out;
    EXPECT_NE(out.find("open url market://details?id="), std::string::npos) << out;
}

TEST_F(DeveloperScenesRunTest, TheEngineSoundScenesButtonLeadsToTheLevel) {
    const std::string out = play("TestEngineSound", "content/scripts/engine_sound_scene.txt");
    EXPECT_NE(out.find("scene ingame at "), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "engine_sound_level.png"));
}

} // namespace
