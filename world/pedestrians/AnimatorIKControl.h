#pragma once
// Pins a character's hands and feet to target objects (and points elbows and
// knees at hint objects) in the animator's IK pass, with weights that scene
// or animation events change. A record that is off or has no target releases
// its limb (weight 0) rather than keeping the last pin. The targets' own mesh
// renderers are hidden when the component starts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

struct IKConfigure {
    bool ikActive = false;
    engine::AvatarIKGoal targetIk = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
};

struct IKHintConfigure {
    bool ikActive = false;
    engine::AvatarIKHint targetIkHint = engine::AvatarIKHint::LeftKnee;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
};

class AnimatorIKControl : public engine::Behaviour {
    ENGINE_COMPONENT(AnimatorIKControl)
public:
    AnimatorIKControl() = default;

    engine::Ref<engine::Animator> animator;
    std::vector<IKConfigure> iKConfigures;
    std::vector<IKHintConfigure> iKHintConfigures;

    void start() override { DisableRender(); }
    void DisableRender() { ToggleTargetTransformRender(false); }
    void EnableRender() { ToggleTargetTransformRender(true); }
    void ToggleTargetTransformRender(bool flag);

    // The animator's IK pass (the message "OnAnimatorIK" with the layer index).
    void OnAnimatorIK(int layerIndex);

    void SetIkControlWeight(float targetHeigh);
    void SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh);
    void SetIkHintControlWeight(float targetHeigh);
    void SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint, float targetHeigh);
};
