/*
 * Turns pause, focus and quit events into one of two screen-sleep timeouts. Each event handler
 * calls one of the two setters, and each setter obeys its own flag, so a cleared flag leaves the
 * timeout as it was. The handlers then log the timeout that is in force. A static reference
 * decides which copy of the component stays alive.
 */
#include "frame/screen/ScreenSleepManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/os/Screen.h"

ENGINE_CLASS(ScreenSleepManager, engine::Behaviour, "ScreenSleepManager") {
    c.field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson);
    c.field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit);
    c.method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep);
    c.method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}

engine::Ref<ScreenSleepManager> ScreenSleepManager::_instance;
static engine::StaticReset reset_screen_sleep_manager([] { ScreenSleepManager::_instance = nullptr; });

namespace {
std::string timeout_text() { return engine::text::to_text(engine::screen().sleep_timeout()); }
} // namespace

void ScreenSleepManager::start() {
    // The pointer comparison keeps a manager that is already registered from destroying itself. A
    // second copy must return here, or it would replace the reference with an object that was just
    // destroyed.
    if (_instance && _instance.get() != this) {
        engine::destroy_immediate(game_object());
        return;
    }
    _instance = this;
    engine::dont_destroy_on_load(game_object());
}

void ScreenSleepManager::Reset() { game_object()->set_name("ScreenSleepManager"); }

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) engine::screen().set_sleep_timeout(engine::Screen::kNeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) engine::screen().set_sleep_timeout(engine::Screen::kSystemSetting);
}

void ScreenSleepManager::on_application_pause(bool paused) {
    if (paused)
        SetScreenSleepWithSystemSetting();
    else
        SetScreenNeverSleep();
    // Read after the setter has run, so the log shows the resulting timeout, including the case
    // where a flag blocked the change.
    engine::log_info("OnApplicationPause : " + engine::text::to_text(paused) + " Sleep Time Out " + timeout_text(),
                     this);
}

void ScreenSleepManager::on_application_focus(bool focused) {
    if (focused)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    engine::log_info("OnApplicationFocus : " + engine::text::to_text(focused) + " Sleep Time Out " + timeout_text(),
                     this);
}

void ScreenSleepManager::on_application_quit() {
    SetScreenSleepWithSystemSetting();
    engine::log_info("OnApplicationQuit :  Sleep Time Out " + timeout_text(), this);
}
