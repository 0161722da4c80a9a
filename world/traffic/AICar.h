#pragma once
// A waypoint follower over a chain of road points, moved by its rigid body's
// velocity: each frame it turns towards its point about the vertical axis by
// at most 100 degrees a second and takes the point's next once within 3 of
// it; each physics step its body drives forward at 10 m/s, pressed down with
// a force of 10000.
//
// When the chain ends (a point with no next) or its point is destroyed, the
// car stops steering and drives on along its last heading.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RoadPoint;

class AICar : public engine::Behaviour {
    ENGINE_COMPONENT(AICar)
public:
    AICar() = default;

    static constexpr float kTurnSpeed = 100.0f;  // degrees a second
    static constexpr float kReachDistance = 3.0f;
    static constexpr float kSpeed = 10.0f;
    static constexpr float kDownForce = 10000.0f;

    engine::Ref<RoadPoint> point;
    // Working values: the Euler angles before the look at the point, and the look's heading.
    engine::Vector3 oldRotation{0, 0, 0};
    engine::Vector3 saveangle{0, 0, 0};

    void update() override;
    void fixed_update() override;
};
