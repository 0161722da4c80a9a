#pragma once
// Turns its object each frame to look at a target (found by name: own name +
// "Target"), then rolls it by an angle about its own Z axis.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AxisForward : public engine::Behaviour {
    ENGINE_COMPONENT(AxisForward)
public:
    AxisForward() = default;

    engine::Ref<engine::Transform> targetTransform;
    float rotationAdjust = 0;

    void Reset() { AutoFindTarget(); }
    void AutoFindTarget();
    void RenameTarget();
    void update() override { LookForwardWithAxis(); }
    void LookForwardWithAxis();
};
