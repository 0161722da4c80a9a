// The level's capture button, the pop-up's save and discard with their
// timings, and the unseen-shot badge.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/tools/screenshots/ScreenshotFixture.h"

namespace tools_tests {
namespace {

using MobileScreenshot::MobileScreenshotBrowerButton;
using MobileScreenshot::ScreenshotData;

class ScreenshotPopupTest : public ScreenshotFixture {
protected:
    ScreenshotPopupTest() {
        auto* cam = engine::GameObject::create("Main")->add_component<engine::Camera>();
        cam->game_object()->set_tag(engine::Camera::kMainCameraTag);
    }
    // Presses the HUD's capture button and runs to the end of that frame.
    std::string shoot() {
        EXPECT_TRUE(click("Canvas/HUD/Screenshot"));
        step();
        // The pop-up's own "dialog ... opened" line may come after it.
        const auto& lines = engine().report().lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->rfind("screenshot ", 0) == 0) return *it;
        return "";
    }
    engine::GameObject* object(const std::string& path) {
        engine::Transform* t = canvas->transform()->find(path);
        return t ? t->game_object() : nullptr;
    }
    engine::Button* shootButton() { return object("HUD/Screenshot")->get_component<engine::Button>(); }
    engine::Transform* dot() { return object("HUD/Shots/Dot")->transform(); }
    static int badge() { return MobileScreenshotBrowerButton::elementCount; }
};

TEST_F(ScreenshotPopupTest, TheHudButtonSavesAFrameSizedShotAndThePopUpHoldsTheGameUntilSaved) {
    ASSERT_FALSE(popup().game_object()->active_self());  // hidden at start
    const std::string line = shoot();
    ASSERT_EQ(line.rfind("screenshot saved ", 0), 0u) << line;
    const std::string path = line.substr(17);
    engine::Texture2D shot = decode(path);
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // Up, frozen, the capture button off while the shot is shown.
    EXPECT_TRUE(popup().game_object()->active_self());
    EXPECT_TRUE(manager().inProcess);
    EXPECT_FALSE(shootButton()->enabled());
    run_for(3);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(popup().game_object()->active_self());
    // Save: the flight ends 1.35 s later and the badge counts the shot.
    ASSERT_TRUE(click("Canvas/ScreenshotPopup/Save"));
    EXPECT_FALSE(object("ScreenshotPopup/Save")->active_self());
    run_for(1.2);
    EXPECT_TRUE(popup().game_object()->active_self());
    EXPECT_EQ(badge(), 0);
    run_for(0.2);
    EXPECT_FALSE(popup().game_object()->active_self());
    EXPECT_TRUE(log().has("EndShowAnimation"));
    EXPECT_EQ(badge(), 1);
    EXPECT_EQ(engine().prefs().get_int(MobileScreenshotBrowerButton::kPrefsKey), 1);
    EXPECT_EQ(object("HUD/Shots/Dot/Count")->get_component<engine::Text>()->text(), "1");
    EXPECT_FALSE(manager().inProcess);
    EXPECT_TRUE(shootButton()->enabled());
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(object("ScreenshotPopup/Save")->active_self());  // ready for the next shot
}

TEST_F(ScreenshotPopupTest, DiscardDeletesTheShotSlidesAwayAndCountsNothing) {
    const std::string line = shoot();
    ASSERT_EQ(line.rfind("screenshot saved ", 0), 0u) << line;
    const std::string path = line.substr(17);
    ASSERT_TRUE(click("Canvas/ScreenshotPopup/Discard"));
    EXPECT_FALSE(std::filesystem::exists(path));
    run_for(0.9);  // the hide move takes half the showing time
    EXPECT_TRUE(popup().game_object()->active_self());
    run_for(0.2);
    EXPECT_FALSE(popup().game_object()->active_self());
    EXPECT_EQ(badge(), 0);
    EXPECT_FALSE(manager().inProcess);
}

TEST_F(ScreenshotPopupTest, ACaptureWhilePausedLeavesTheGamePausedAfterThePopUp) {
    TimeManager::set_scale(0.0f);
    ASSERT_EQ(shoot().rfind("screenshot saved ", 0), 0u);
    ASSERT_TRUE(click("Canvas/ScreenshotPopup/Save"));
    run_for(2);
    EXPECT_FALSE(popup().game_object()->active_self());
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
}

TEST_F(ScreenshotPopupTest, ADelayedPopUpShowsOnRealTimeAndAutoHideSavesByItself) {
    popup().delayShow = 1.5f;
    popup().autoHide = true;
    ASSERT_EQ(shoot().rfind("screenshot saved ", 0), 0u);
    EXPECT_FALSE(popup().game_object()->active_self());
    run_for(1.4);
    EXPECT_FALSE(popup().game_object()->active_self());
    run_for(0.2);
    ASSERT_TRUE(popup().game_object()->active_self());
    EXPECT_FALSE(object("ScreenshotPopup/Save")->active_self());  // no buttons in auto-hide
    // The flight starts after twice the showing time (4 s) and ends 1.35 s later.
    run_for(3.9);
    EXPECT_EQ(badge(), 0);
    run_for(1.6);
    EXPECT_EQ(badge(), 1);
    EXPECT_FALSE(manager().inProcess);
}

TEST_F(ScreenshotPopupTest, TheBadgeCountsFromItsPreferencePopsPulsesAndClearsWhenTheBrowserOpens) {
    MobileScreenshotBrowerButton::FreshElementCount(-4);
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(dot()->local_scale().x, 0.0f);
    MobileScreenshotBrowerButton::AddElementCount(1);  // pops in over 0.5 s with an overshoot
    run_for(0.25);
    EXPECT_GT(dot()->local_scale().x, 0.5f);
    run_for(0.3);
    EXPECT_FLOAT_EQ(dot()->local_scale().x, 1.0f);
    MobileScreenshotBrowerButton::AddElementCount(1);  // pulses to 1.2 and back
    run_for(0.2);
    EXPECT_NEAR(dot()->local_scale().x, 1.2f, 0.02f);
    run_for(0.25);
    EXPECT_FLOAT_EQ(dot()->local_scale().x, 1.0f);
    EXPECT_EQ(engine().prefs().get_int(MobileScreenshotBrowerButton::kPrefsKey), 2);
    ASSERT_TRUE(click("Canvas/HUD/Shots"));
    EXPECT_EQ(badge(), 0);
    EXPECT_TRUE(browser().game_object()->active_self());
    run_for(0.3);
    EXPECT_EQ(dot()->local_scale().x, 0.0f);
    // A new button starts from the stored count, without animation.
    restart_engine();
    engine().prefs().set_int(MobileScreenshotBrowerButton::kPrefsKey, 3);
    auto* again = engine::GameObject::create("Shots")->add_component<MobileScreenshotBrowerButton>();
    auto* d = engine::GameObject::create("Dot");
    again->dotFlag = d->transform();
    step();
    EXPECT_EQ(badge(), 3);
    EXPECT_EQ(d->transform()->local_scale().x, 1.0f);
}

} // namespace
} // namespace tools_tests
