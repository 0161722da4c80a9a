#pragma once
// Copies the target's world pitch (its Euler x angle) into this object's local
// rotation each frame, the other two angles held at 0 (a compass needle that
// follows the camera's tilt, for instance).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RotateFollow : public engine::Behaviour {
    ENGINE_COMPONENT(RotateFollow)
public:
    engine::Ref<engine::Transform> target;

    void update() override;
};
