#pragma once
// The control-scheme choice in the settings: one check mark per scheme
// (buttons, steering wheel, tilt). A choice is stored in the preference
// "CtrlType"; the cab panel picks it up at its next "FreashCtrl", which the
// step-to-next button posts at once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class CtrlChoose : public engine::Behaviour {
    ENGINE_COMPONENT(CtrlChoose)
public:
    enum class CtrlType { Buttons = 0, SteeringWheel = 1, Tilt = 2 };

    CtrlType nowType = CtrlType::Buttons;
    std::vector<engine::Ref<engine::GameObject>> yess;
    int nowChoose = 0;

    void Freash();
    void Choose(int id);
    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }
    void ChooseNExtControl();

    void start() override;
};
