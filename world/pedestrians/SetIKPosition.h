#pragma once
// Pins one limb to a point at `offset` in the target's frame, fading the pin
// in from nothing to full over half a second each time it is enabled. The
// limb also takes the target's rotation as its goal, with no rotation weight
// of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

class SetIKPosition : public engine::Behaviour {
    ENGINE_COMPONENT(SetIKPosition)
public:
    SetIKPosition() = default;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Animator> animator;
    engine::AvatarIKGoal type = engine::AvatarIKGoal::RightHand;
    engine::Vector3 offset{0, 0, 0};
    float weight = 0.0f;
    engine::Vector3 pos{0, 0, 0};

    void on_enable() override { weight = 0.0f; }
    void OnAnimatorIK(int layerIndex);
};
