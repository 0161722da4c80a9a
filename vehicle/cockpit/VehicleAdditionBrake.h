#pragma once
// An extra brake a vehicle template can add: while the hand brake is pulled
// faster than minApplyBrakeSpeed, the velocity loses up to additionBrakeSpeed
// m/s each second, the strength easing in and out.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class VantorCarControllerV2;

class VehicleAdditionBrake : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleAdditionBrake)
public:
    engine::Ref<VantorCarControllerV2> targetCar;
    float minApplyBrakeSpeed = 20.0f;
    float additionBrakeSpeed = 0.0f;
    float currentSpeed = 0.0f;
    bool inAdditionBrake = false;
    float inAdditionBrakeInputPercent = 0.0f;
    float inadditionInputSensitivity = 0.5f;
    float inadditionInputBackSpeed = 1.0f;

    // Takes the controller on the same object (as when the component is added).
    void Reset();

    void update() override;
};
