// Screen resolution, screen sleep, the automatic quit and the kept object.

#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/scene/SceneManager.h"
#include "frame/screen/AutoQuitApplication.h"
#include "frame/screen/Dontde.h"
#include "frame/screen/ScreenSleepManager.h"
#include "frame/screen/SetScreen.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"

namespace {

using testing_support::EngineTest;

class ScreenSettingsTest : public EngineTest {
protected:
    // Gives an empty text for an empty log, where back() would be undefined.
    std::string last_line() { return log().entries().empty() ? "" : log().entries().back().text; }
    SetScreen* Setter(SetScreen::SetScreenType type) {
        engine::GameObject* go = engine::GameObject::create("Screen");
        // The component is added while the object is inactive, so setType is in place before
        // set_active(true) wakes it. On an active object it could run with its default type first.
        go->set_active(false);
        auto* s = go->add_component<SetScreen>();
        s->setType = type;
        go->set_active(true);
        return s;
    }
};

TEST_F(ScreenSettingsTest, TheMobileScaleKeepsTheScreensProportionsOnePixelOffTheWidth) {
    struct Case {
        int w, h;
        int setW, setH;  // 0: nothing set
    };
    // The sizes follow from a 1280x768 design. A wider screen keeps the height: 768 x 2340 / 1080
    // = 1664, plus one pixel gives 1665. A narrower one keeps the width: 1280 x 2048 / 1536 =
    // 1706.67, cut to 1706, with the width again one more, 1281. The 800x480 screen is smaller
    // than the design and is left alone.
    for (Case c : {Case{2340, 1080, 1665, 768}, Case{2560, 1536, 1281, 768}, Case{800, 480, 0, 0},
                   Case{1536, 2048, 1281, 1706}}) {
        SCOPED_TRACE(c.w);
        engine::Screen& screen = engine().screen();
        screen.set_size(c.w, c.h);
        // The request list grows over the cases, so each case compares with the count before it.
        std::size_t before = screen.resolution_requests().size();
        SetScreen* s = Setter(SetScreen::SetScreenType::SetMobileResolutionScale);
        if (c.setW == 0) {
            EXPECT_EQ(screen.resolution_requests().size(), before);
            // A width still at 0 shows that no scaled size was stored.
            EXPECT_EQ(s->scaleWidth, 0);
            continue;
        }
        ASSERT_EQ(screen.resolution_requests().size(), before + 1);
        EXPECT_EQ(screen.width(), c.setW);
        EXPECT_EQ(screen.height(), c.setH);
        EXPECT_TRUE(screen.full_screen());
        EXPECT_EQ(last_line(), "SetMobileResolutionScale:" + std::to_string(c.setW) + ":" + std::to_string(c.setH));
        // Again: the computation is skipped and the width flips back.
        s->Set();
        // In the first case 1665 goes to 1664, the exact proportional width.
        EXPECT_EQ(screen.width(), c.setW - 1);
    }
}

TEST_F(ScreenSettingsTest, TheDesignScaleAndTheOtherTypes) {
    engine::Screen& screen = engine().screen();
    screen.set_size(2340, 1080);
    Setter(SetScreen::SetScreenType::SetDesignResolutionScale);
    // 1080 x 1.66667 = 1800 windowed, wider than the design: the design size full screen.
    ASSERT_GE(screen.resolution_requests().size(), 2u);
    // The windowed request is the last but one, since the full-screen request follows it; the
    // assertion above keeps this index in range.
    auto first = screen.resolution_requests()[screen.resolution_requests().size() - 2];
    EXPECT_EQ(first.width, 1800);
    EXPECT_FALSE(first.fullscreen);
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_EQ(screen.height(), 768);

    screen.set_size(1000, 600);  // 1000 wide at 600: not wider than the design
    Setter(SetScreen::SetScreenType::SetDesignResolutionScale);
    EXPECT_EQ(screen.width(), 1000);
    EXPECT_FALSE(screen.full_screen());

    std::size_t before = screen.resolution_requests().size();
    Setter(SetScreen::SetScreenType::DontSet);
    // This type writes its log line but sends no request to the screen.
    EXPECT_EQ(screen.resolution_requests().size(), before);
    EXPECT_EQ(last_line(), "Don't Set Screen Resolution!");
}

TEST_F(ScreenSettingsTest, SleepIsKeptOffInFrontAndHandedBackInTheBackground) {
    auto* manager = engine::GameObject::create("Sleep")->add_component<ScreenSleepManager>();
    step();
    EXPECT_EQ(engine().screen().sleep_timeout(), engine::Screen::kSystemSetting);  // untouched at start
    engine().send_application_focus(true);
    EXPECT_EQ(engine().screen().sleep_timeout(), engine::Screen::kNeverSleep);
    EXPECT_EQ(last_line(), "OnApplicationFocus : True Sleep Time Out -1");
    // In these lines -1 is kNeverSleep and -2 is kSystemSetting: being paused or quitting hands
    // the setting back, and resuming takes it again.
    engine().send_application_pause(true);
    EXPECT_EQ(last_line(), "OnApplicationPause : True Sleep Time Out -2");
    engine().send_application_pause(false);
    EXPECT_EQ(last_line(), "OnApplicationPause : False Sleep Time Out -1");
    engine().send_application_quit();
    EXPECT_EQ(last_line(), "OnApplicationQuit :  Sleep Time Out -2");

    // A second manager removes itself; the first one is kept across scene loads.
    engine::Ref<engine::GameObject> copy(engine::GameObject::create("Sleep2"));
    copy->add_component<ScreenSleepManager>();
    step();
    // The Ref turns false once its object is destroyed, so it can be tested here, where a raw
    // pointer would dangle.
    EXPECT_FALSE(copy);
    EXPECT_EQ(ScreenSleepManager::_instance.get(), manager);

    // Switched off: the setting stays as it is.
    manager->disableScreenSleepWhenFocuson = false;
    engine().send_application_focus(true);
    // The system setting is still the one the quit event restored; a focus event that ignored the
    // switch would have put kNeverSleep here.
    EXPECT_EQ(engine().screen().sleep_timeout(), engine::Screen::kSystemSetting);
}

TEST_F(ScreenSettingsTest, TheSplashSetsTheDeviceUpAndTheSleepManagerStaysForTheRun) {
    // Scene index 0 and "Cover" belong to the game's content, so it has to be registered before
    // they can load.
    content::register_content(engine());
    engine().scenes().load_scene(0);
    step();
    engine().send_application_focus(true);  // as the game comes to the front
    EXPECT_EQ(engine().screen().sleep_timeout(), engine::Screen::kNeverSleep);
    engine().scenes().load_scene("Cover");
    run_frames(3);
    ASSERT_TRUE(ScreenSleepManager::_instance);
    // Losing the focus after the scene change shows that the kept manager still receives events,
    // not merely that its object exists.
    engine().send_application_focus(false);
    EXPECT_EQ(engine().screen().sleep_timeout(), engine::Screen::kSystemSetting);
}

TEST_F(ScreenSettingsTest, TheAutomaticQuitCountsGameTimeAndTheButtonQuitsAtOnce) {
    auto* quit = engine::GameObject::create("Quit")->add_component<AutoQuitApplication>();
    TimeManager::FreezeTime(quit->game_object());
    // Two seconds are well beyond the delay, which the runs of 0.9 s and 0.2 s below place at
    // about one second.
    run_for(2);
    EXPECT_FALSE(engine().application().quit_requested());  // stands while the game is paused
    TimeManager::UnFreezeTime(quit->game_object());
    run_for(0.9);
    EXPECT_FALSE(engine().application().quit_requested());
    run_for(0.2);
    EXPECT_TRUE(engine().application().quit_requested());

    // A fresh engine clears the quit request; otherwise the checks below would pass on the one
    // made above.
    restart_engine();
    auto* now = engine::GameObject::create("Quit")->add_component<AutoQuitApplication>();
    now->delayTime = 0;
    step();
    EXPECT_TRUE(engine().application().quit_requested());
    restart_engine();
    // No step follows, so the request has to be made within the call itself.
    engine::GameObject::create("Button")->add_component<AutoQuitApplication>()->QuitGames();
    EXPECT_TRUE(engine().application().quit_requested());
}

TEST_F(ScreenSettingsTest, TheKeptObjectSurvivesSceneLoadsAndClearsTrees) {
    engine().scenes().add_to_build_list("A", [](engine::Scene&) {
        engine::GameObject::create("Keeper")->add_component<Dontde>();
        // Two objects share the name, so a find() that returns null later proves that both were
        // removed and not just the first.
        engine::GameObject::create("Tree");
        engine::GameObject::create("Tree");
    });
    engine().scenes().add_to_build_list("B", [](engine::Scene&) {});
    engine().scenes().load_scene("A");
    step();
    auto* keeper = engine::GameObject::find("Keeper");
    ASSERT_NE(keeper, nullptr);
    keeper->get_component<Dontde>()->sas();
    EXPECT_EQ(engine::GameObject::find("Tree"), nullptr);
    engine().scenes().load_scene("B");
    step();
    // Scene B builds nothing, so the object found is the one carried over from A.
    EXPECT_NE(engine::GameObject::find("Keeper"), nullptr);
}

} // namespace
