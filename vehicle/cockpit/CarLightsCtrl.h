#pragma once
// Lamps a vehicle template can add: indicators on the steering axis while the
// throttle axis is in use, brake lamps while "Jump" is held, and a reversing
// beeper every second while reversing faster than 2 m/s.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarLightsCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CarLightsCtrl)
public:
    std::vector<engine::Ref<engine::GameObject>> breakLight;
    std::vector<engine::Ref<engine::GameObject>> rightLight;
    std::vector<engine::Ref<engine::GameObject>> leftLight;
    bool isBackPlaying = false;

    static void SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& lights, bool isOn);
    void PlayBackSound();

    void update() override;
};
