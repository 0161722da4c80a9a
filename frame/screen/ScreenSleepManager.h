#pragma once
// Keeps the screen awake while the game is in front and gives the decision
// back to the system when it goes to the background or quits (the engine's
// screen-sleep setting: -1 never sleep, -2 the system's setting). One manager
// for the whole run, kept across scene loads; later copies remove themselves.
// The setting is not touched when the manager starts: the first focus event
// sets it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ScreenSleepManager : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenSleepManager)
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;
    static engine::Ref<ScreenSleepManager> _instance;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();
    // Editor reset: names the object after the manager.
    void Reset();

    void start() override;
    void on_application_pause(bool paused) override;
    void on_application_focus(bool focused) override;
    void on_application_quit() override;
};
