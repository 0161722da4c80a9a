#pragma once
// Keeps its object on a target: the same world position and forward
// direction, set after the frame's other work.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FixToTarget : public engine::Behaviour {
    ENGINE_COMPONENT(FixToTarget)
public:
    FixToTarget() = default;

    engine::Ref<engine::Transform> target;

    void late_update() override;
};
