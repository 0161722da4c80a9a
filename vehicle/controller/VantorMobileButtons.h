#pragma once
// The scene's holder of the vehicle's own mobile controls: the pedal, arrow,
// hand-brake and boost buttons and the on-screen steering wheel. The vehicle
// finds it at start when it uses its mobile controls.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class VantorMobileButtons : public engine::Behaviour {
    ENGINE_COMPONENT(VantorMobileButtons)
public:
    engine::Ref<engine::GameObject> gasButton;
    engine::Ref<engine::GameObject> brakeButton;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> steeringWheel;
    engine::Ref<engine::GameObject> handbrakeButton;
    engine::Ref<engine::GameObject> boostButton;
};
