/*
 * Turns button presses into registry calls and hands over callbacks that keep the scene's other
 * objects in step with the window. The registry stores these callbacks and may run them long after
 * the press, for instance when the back key closes the window. They therefore hold a Ref to this
 * component and check it on each run instead of capturing the bare pointer.
 */
#include "ui/window/TestWindow.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "ui/controls/ClickChangeSprite.h"
#include "ui/tween/UITween.h"
#include "ui/window/GameWindowInterface.h"

ENGINE_CLASS(TestWindow, engine::Behaviour, "TestWindow") {
    c.method("OpenHelp", &TestWindow::OpenHelp);
    c.method("OpenDaily", &TestWindow::OpenDaily);
    c.method("OpenGarage", &TestWindow::OpenGarage);
    c.method("OpenLevelWindow", &TestWindow::OpenLevelWindow);
    c.method("HideSettingOBJ", &TestWindow::HideSettingOBJ);
    c.method("HideLevelOBJ", &TestWindow::HideLevelOBJ);
    c.method("HideShopOBJ", &TestWindow::HideShopOBJ);
}

engine::Ref<TestWindow> TestWindow::test;
static engine::StaticReset reset_test_window([] { TestWindow::test = nullptr; });

namespace {
void set_all(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->set_active(active);
}
} // namespace

// With several of these components, the one that woke last is the one found through test.
void TestWindow::awake() { test = this; }

void TestWindow::OpenHelp() {
    GameWindowInterface* setting = GameWindowInterface::GetWindow(GameWindow::Setting);
    // GetWindow creates a missing window, so isActivate, not the pointer, tells whether this press
    // closes or opens.
    if (setting && setting->isActivate) {
        GameWindowInterface::CloseWindow(GameWindow::Setting);
        return;
    }
    if (settingobj) settingobj->ActivateState();
    UITween::SetTweenHide("unlockbg");
    engine::Ref<TestWindow> self(this);
    // The first callback is for closing, the second for opening. Toggle is false because the open
    // case has already returned above.
    GameWindowInterface::OpenWindow(
        GameWindow::Setting, false,
        [self] {
            TestWindow* t = self.get();
            if (!t) return;
            if (t->settingobj) t->settingobj->NoActivateState();
            UITween::SetTweenTarget("unlockbg");
            t->HideSettingOBJ(true);
        },
        [self] {
            TestWindow* t = self.get();
            if (!t) return;
            UITween::SetTweenHide("unlockbg");
            t->HideSettingOBJ(false);
            engine::log_info("关闭设置按钮");
        });
}

void TestWindow::OpenDaily() {
    engine::Ref<TestWindow> self(this);
    // Toggle makes a second press close the window: the first press turns the mask on through the
    // open callback, the second turns it off through the close callback.
    GameWindowInterface::OpenWindow(
        GameWindow::DailyBonus, true,
        [self] {
            if (TestWindow* t = self.get(); t && t->Mask) t->Mask->set_active(false);
        },
        [self] {
            if (TestWindow* t = self.get(); t && t->Mask) t->Mask->set_active(true);
        });
}

void TestWindow::OpenGarage() {
    GameWindowInterface::CloseWindow(GameWindow::Shop);
    GameWindowInterface::CloseWindow(GameWindow::Help);
}

// The flag is the active state, so true shows the objects and false hides them; the settings
// callbacks pass false on opening and true on closing.
void TestWindow::HideSettingOBJ(bool flag) { set_all(SettingHideOBJ, flag); }
void TestWindow::HideLevelOBJ(bool flag) { set_all(LevelsHideOBJ, flag); }
void TestWindow::HideShopOBJ(bool flag) { set_all(ShopHideOBJ, flag); }
