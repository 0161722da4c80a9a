#pragma once
// One lamp of the light ring round the lottery: its on and off looks.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FlashLight : public engine::Behaviour {
    ENGINE_COMPONENT(FlashLight)
public:
    std::vector<engine::Ref<engine::GameObject>> onStateFlags;
    std::vector<engine::Ref<engine::GameObject>> offStateFlags;
    bool isOn = false;

    void SetLightState(bool on);
};
