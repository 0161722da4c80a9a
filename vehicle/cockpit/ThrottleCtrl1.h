#pragma once
// A throttle button for the named input axis `Name`: +1 while pressed with the
// gear toggle on (forward), −1 with it off (backward), 0 when released.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Toggle.h"

class ThrottleCtrl1 : public engine::Behaviour {
    ENGINE_COMPONENT(ThrottleCtrl1)
public:
    engine::Ref<engine::Toggle> gears;
    std::string Name;

    void OnThrottleDown();
    void OnThrottleUp();
};
