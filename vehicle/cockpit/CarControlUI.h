#pragma once
// The control-scheme switcher of the cab panel: shows the one control object
// of the scheme stored in "CtrlType" (buttons, steering wheel, tilt) and hides
// the others, on every "FreashCtrl" and when the panel starts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/notify/Notification.h"
#include "vehicle/cockpit/CtrlChoose.h"

class CarControlUI : public engine::Behaviour {
    ENGINE_COMPONENT(CarControlUI)
public:
    std::vector<engine::Ref<engine::GameObject>> contrls;
    int nowId = 0;
    CtrlChoose::CtrlType nowType = CtrlChoose::CtrlType::Buttons;

    void FreashCtrl(const engine::Notification& notification);
    void ChangeCtrl(int id);
    void ChangeTo1() { ChangeCtrl(0); }
    void ChangeTo2() { ChangeCtrl(1); }
    void ChangeTo3() { ChangeCtrl(2); }

    void start() override;
};
