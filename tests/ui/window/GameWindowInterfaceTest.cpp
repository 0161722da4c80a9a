// The window registry: windows made from their templates on first use, the
// last window closed when another opens, toggles, the back key, and the
// shipped window templates.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ClickChangeSprite.h"
#include "ui/window/GameWindowInterface.h"
#include "ui/window/TestWindow.h"

namespace ui_tests {
namespace {

using GW = GameWindowInterface;

class GameWindowInterfaceTest : public UiFixture {
protected:
    // Registers stand-alone templates for three kinds only. Help and DailyBonus are left without
    // one, which the test of missing templates relies on.
    GameWindowInterfaceTest() {
        for (const char* path : {"ShopWindow", "SettingWindow", "LevelWindow"}) {
            engine().resources().register_template(std::string("Window/") + path, [this](engine::GameObject& root) {
                // Runs when a window is made and not when it is registered, so built counts the
                // windows made, and hideByActive is read at that moment.
                ++built;
                root.add_component<engine::RectTransform>();
                root.add_component<GameWindowInterface>()->isHide = hideByActive;
            });
        }
    }
    // Records open and close callbacks as "+name" / "-name".
    GW::Callback Note(std::string what) {
        // The text is captured by value, because the registry keeps a close callback and runs it
        // long after this call has returned.
        return [this, what] { events.push_back(what); };
    }
    int built = 0;
    // True closes a window by switching its object off, false by scaling it to zero. It has to be
    // set before the window is first made.
    bool hideByActive = true;
    std::vector<std::string> events;
};

TEST_F(GameWindowInterfaceTest, OpeningAnotherKindClosesTheLastWindowAndRestoresItsPredecessor) {
    // After the kind come the toggle flag, the close callback and the open callback.
    GW* setting = GW::OpenWindow(GameWindow::Setting, false, Note("-Setting"), Note("+Setting"));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(setting->game_object()->name(), "SettingWindow(Clone)");
    EXPECT_TRUE(setting->isActivate);
    EXPECT_TRUE(setting->game_object()->active_self());
    EXPECT_EQ(GW::nowWindow(), GameWindow::Setting);

    GW* shop = GW::OpenWindow(GameWindow::Shop, false, Note("-Shop"), Note("+Shop"));
    // The previous window is closed before the new one reports its opening.
    EXPECT_EQ(events, (std::vector<std::string>{"+Setting", "-Setting", "+Shop"}));
    EXPECT_FALSE(setting->isActivate);
    EXPECT_FALSE(setting->game_object()->active_self());
    EXPECT_EQ(GW::nowWindow(), GameWindow::Shop);
    // Setting was closed on the way, so Shop does not point back to it but takes over what Setting
    // had recorded, None.
    EXPECT_EQ(shop->lastWindow, GameWindow::None);  // Setting's own predecessor
    ASSERT_EQ(GW::openList.size(), 1u);
    EXPECT_EQ(GW::openList[0].get(), shop);

    // The same window again: made once, and a closed one is opened again on request.
    EXPECT_EQ(GW::OpenWindow(GameWindow::Setting), setting);
    // Still two: opening Setting again reuses the closed window and does not run its template.
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(setting->isActivate);
    EXPECT_EQ(GW::allWindow.size(), 2u);

    GW::CloseWindow(GameWindow::Setting);
    // Closing hands the place back to the recorded predecessor, None, so the call below finds
    // nothing to close and answers false.
    EXPECT_EQ(GW::nowWindow(), GameWindow::None);
    EXPECT_FALSE(GW::CloseLastWindow());
}

TEST_F(GameWindowInterfaceTest, ToggleClosesAnOpenWindowAndWithoutItTheWindowStaysOpen) {
    // With the toggle set, a window that is not open is still opened; the toggle closes only an
    // open one.
    GW* shop = GW::OpenWindow(GameWindow::Shop, true, Note("-Shop"));
    GW::OpenWindow(GameWindow::Shop, false, Note("-Shop"));
    EXPECT_TRUE(shop->isActivate);
    // Without the toggle the open window is left alone, and its close callback does not run.
    EXPECT_TRUE(events.empty());
    // Opening the kind that is already last makes the window its own predecessor.
    EXPECT_EQ(shop->lastWindow, GameWindow::Shop);
    GW::OpenWindow(GameWindow::Shop, true, Note("-Shop"));
    EXPECT_FALSE(shop->isActivate);
    EXPECT_EQ(events, (std::vector<std::string>{"-Shop"}));
    // ... so after closing, the registry still names it and closes it once more.
    EXPECT_EQ(GW::nowWindow(), GameWindow::Shop);
    GW::OpenWindow(GameWindow::LevelSelect);
    // Opening another kind closes the window named last, which is Shop again, so its close
    // callback runs a second time although it was already closed.
    EXPECT_EQ(events, (std::vector<std::string>{"-Shop", "-Shop"}));
}

TEST_F(GameWindowInterfaceTest, AWindowClosedByScaleStaysActiveAndANeverMadeOneIsMadeClosed) {
    hideByActive = false;
    // Closing a kind that was never made first makes its window, then closes it and returns it.
    GW* level = GW::CloseWindow(GameWindow::LevelSelect);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isActivate);
    EXPECT_TRUE(level->game_object()->active_self());
    // With isHide false, closing leaves the object active and sets the scale to zero; opening puts
    // it back to one.
    EXPECT_EQ(level->transform()->local_scale(), engine::Vector3(0, 0, 0));
    GW::OpenWindow(GameWindow::LevelSelect);
    EXPECT_EQ(level->transform()->local_scale(), engine::Vector3(1, 1, 1));
    // A destroyed window is made anew from its template.
    engine::destroy_immediate(level->game_object());
    GW* again = GW::GetWindow(GameWindow::LevelSelect);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, level);
    // The entry of the destroyed window stays in the list next to the new one, so the count is two
    // for a single living window.
    EXPECT_EQ(GW::allWindow.size(), 2u);
}

TEST_F(GameWindowInterfaceTest, KindsWithoutATemplateAnswerNoneWithALoggedError) {
    EXPECT_EQ(GW::OpenWindow(GameWindow::Help), nullptr);
    EXPECT_EQ(GW::CloseWindow(GameWindow::None), nullptr);
    // This kind differs from the two above in having a template path; the fixture just registers
    // nothing under it.
    EXPECT_EQ(GW::OpenWindow(GameWindow::DailyBonus), nullptr);  // its template is missing here
    EXPECT_EQ(GW::nowWindow(), GameWindow::None);
    int errors = 0;
    // Adds 1 for each entry at error level, giving one for each of the three failed calls. None of
    // them changed the current window.
    for (const auto& e : log().entries()) errors += e.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 3);
}

TEST_F(GameWindowInterfaceTest, TheBackKeyClosesTheWindowOpenedLast) {
    GW* setting = GW::OpenWindow(GameWindow::Setting, false, Note("-Setting"));
    frames(1);
    engine::input().press_key(engine::KeyCode::Escape);
    // The key press is only queued above; the running frame reads it and closes the window.
    frames(1);
    EXPECT_FALSE(setting->isActivate);
    EXPECT_EQ(events, (std::vector<std::string>{"-Setting"}));
    EXPECT_EQ(GW::nowWindow(), GameWindow::None);
}

TEST_F(GameWindowInterfaceTest, WindowsPlacedInASceneRegisterThemselves) {
    auto* placed = GameObject("Placed");
    auto* w = placed->add_component<GameWindowInterface>();  // wakes before its kind is set
    // It registers as it wakes, and with no kind set by then it is not entered.
    EXPECT_TRUE(GW::Instance.empty());
    auto* other = GameObject("Other");
    // Switched off first to hold back the wake until windowType and isInitLive are set; activating
    // the object then registers it under its kind.
    other->set_active(false);
    auto* live = other->add_component<GameWindowInterface>();
    live->windowType = GameWindow::Shop;
    live->isInitLive = true;
    other->set_active(true);
    EXPECT_EQ(GW::GetWindow(GameWindow::Shop), live);
    // The lookup found the placed window, so the Shop template was never run.
    EXPECT_EQ(built, 0);
    (void)w;
}

TEST_F(GameWindowInterfaceTest, TheMenuButtonsToggleTheSettingsAndDailyWindows) {
    // The fixture has no template for this kind, and OpenDaily below needs one.
    engine().resources().register_template("Window/DailyBonusWindow", [](engine::GameObject& root) {
        root.add_component<engine::RectTransform>();
        root.add_component<GameWindowInterface>();
    });
    engine::Image* button = ImageAt("SettingButton", {0, 0});
    auto* look = button->game_object()->add_component<ClickChangeSprite>();
    look->ActivateSprite = std::make_shared<engine::Sprite>("on", engine::Vector2(1, 1));
    look->NoActivateSprite = std::make_shared<engine::Sprite>("off", engine::Vector2(1, 1));
    auto* menu = GameObject("Menu")->add_component<TestWindow>();
    menu->settingobj = look;
    engine::GameObject* hidden = GameObject("LevelsButton");
    menu->SettingHideOBJ = {hidden};
    menu->Mask = GameObject("Mask");
    // Off at the start, so the checks below can see OpenDaily switch it on and off with the
    // window.
    menu->Mask->set_active(false);
    EXPECT_EQ(TestWindow::test.get(), menu);

    // Despite its name this toggles the Setting window, and it also changes the button's sprite
    // and the objects in SettingHideOBJ.
    menu->OpenHelp();
    GW* setting = GW::GetWindow(GameWindow::Setting);
    EXPECT_TRUE(setting->isActivate);
    EXPECT_EQ(button->sprite()->name(), "on");
    EXPECT_FALSE(hidden->active_self());  // the settings cover the level button
    menu->OpenHelp();  // the same button closes it again
    EXPECT_FALSE(setting->isActivate);
    EXPECT_EQ(button->sprite()->name(), "off");
    EXPECT_TRUE(hidden->active_self());

    menu->OpenDaily();
    EXPECT_TRUE(menu->Mask->active_self());
    menu->OpenDaily();
    EXPECT_FALSE(menu->Mask->active_self());
    EXPECT_FALSE(GW::GetWindow(GameWindow::DailyBonus)->isActivate);
}

TEST_F(GameWindowInterfaceTest, TheShippedTemplatesMakeEveryKindOfTheTable) {
    // Registers the real templates after the fixture has put in its own three.
    content::register_content(engine());
    for (GameWindow kind : {GameWindow::Shop, GameWindow::DailyBonus, GameWindow::LevelSelect, GameWindow::Setting}) {
        // Names the kind in any failure inside the loop, since all the kinds share these checks.
        SCOPED_TRACE(GameWindowName(kind));
        GW* w = GW::OpenWindow(kind);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowType, kind);
        EXPECT_TRUE(w->isActivate);
    }
    // Only the last one stays open.
    EXPECT_EQ(GW::openList.size(), 1u);
}

} // namespace
} // namespace ui_tests
