/*
 * Takes speed off a car's rigid body directly, on top of its wheel brakes. Each frame it measures
 * the speed, shortens the velocity while the controller reports braking, and then moves the
 * strength up or down for the next frame.
 */
#include "vehicle/cockpit/VehicleAdditionBrake.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/TimeState.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(VehicleAdditionBrake, engine::Behaviour, "VehicleAdditionBrake") {
    c.method("Reset", &VehicleAdditionBrake::Reset);
}

void VehicleAdditionBrake::Reset() { targetCar = get_component<VantorCarControllerV2>(); }

void VehicleAdditionBrake::update() {
    const float dt = engine::Time::delta_time();
    inAdditionBrake = false;
    engine::Rigidbody* body = targetCar ? targetCar->VehicleRigidbody() : nullptr;
    if (!body) return;
    const engine::Vector3 velocity = body->velocity();
    currentSpeed = engine::math::magnitude(velocity);
    // currentSpeed is in metres per second, so a limit of 20 means 72 km/h.
    if (targetCar->inbraking() && currentSpeed > minApplyBrakeSpeed) {
        inAdditionBrake = true;
        // Dividing by the speed keeps the direction. The strength is raised only afterwards, so
        // braking from zero strength takes nothing off in its first frame.
        body->set_velocity(velocity / currentSpeed *
                           (currentSpeed - dt * additionBrakeSpeed * inAdditionBrakeInputPercent));
    }
    inAdditionBrakeInputPercent =
        inAdditionBrake ? engine::math::move_towards(inAdditionBrakeInputPercent, 1.0f, inadditionInputSensitivity * dt)
                        : engine::math::move_towards(inAdditionBrakeInputPercent, 0.0f, inadditionInputBackSpeed * dt);
}
