#pragma once
// The drive/reverse switch of the cab panel: sets the throttle pedal's axis
// multiplier to 1 (drive, the "D" button shown) or −1 (reverse, the "R"
// button shown), so that the pedal gives negative "Vertical" values.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "ui/controls/TwoStateButton.h"

class DirCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(DirCtrl)
public:
    engine::Ref<engine::DPadAxis> button;
    engine::Ref<TwoStateButton> dButton;
    engine::Ref<TwoStateButton> rButton;

    void OnUp();
    void OnDown();

    void start() override;
};
