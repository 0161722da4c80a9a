/*
 * Writes the goal and hint records into the animator in each IK pass and lets events change their
 * weights in between. The weight setters only store numbers in the records; the animator sees them
 * when OnAnimatorIK next runs. The render toggles go over the goal records alone, so objects used
 * only as hints keep the visibility they have.
 */
#include "world/pedestrians/AnimatorIKControl.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

ENGINE_CLASS(AnimatorIKControl, engine::Behaviour, "AnimatorIKControl") {
    c.method("OnAnimatorIK", &AnimatorIKControl::OnAnimatorIK);
    c.method("DisableRender", &AnimatorIKControl::DisableRender);
    c.method("EnableRender", &AnimatorIKControl::EnableRender);
    c.method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight);
    c.method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}

void AnimatorIKControl::ToggleTargetTransformRender(bool flag) {
    for (const IKConfigure& record : iKConfigures) {
        if (!record.targetTransform) continue;
        if (auto* renderer = record.targetTransform->get_component<engine::MeshRenderer>()) renderer->set_enabled(flag);
    }
}

void AnimatorIKControl::OnAnimatorIK(int) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // Records are applied in list order. When two name the same limb the later one wins, so an
    // inactive later record releases a limb that an earlier one has just pinned.
    for (const IKConfigure& record : iKConfigures) {
        if (record.ikActive && record.targetTransform) {
            a->set_ik_position_weight(record.targetIk, record.weight);
            a->set_ik_rotation_weight(record.targetIk, record.weight);
            a->set_ik_position(record.targetIk, record.targetTransform->position());
            a->set_ik_rotation(record.targetIk, record.targetTransform->rotation());
        } else {
            a->set_ik_position_weight(record.targetIk, 0.0f);
            a->set_ik_rotation_weight(record.targetIk, 0.0f);
        }
    }
    for (const IKHintConfigure& record : iKHintConfigures) {
        if (record.ikActive && record.targetTransform) {
            a->set_ik_hint_position(record.targetIkHint, record.targetTransform->position());
            a->set_ik_hint_position_weight(record.targetIkHint, record.weight);
        } else {
            a->set_ik_hint_position_weight(record.targetIkHint, 0.0f);
        }
    }
}

void AnimatorIKControl::SetIkControlWeight(float targetHeigh) {
    for (IKConfigure& record : iKConfigures) record.weight = targetHeigh;
}

// Changes each record of that limb, duplicates included, and does nothing when none matches. An
// inactive record stores the weight too and uses it once it is switched on.
void AnimatorIKControl::SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh) {
    for (IKConfigure& record : iKConfigures)
        if (record.targetIk == targetIk) record.weight = targetHeigh;
}

void AnimatorIKControl::SetIkHintControlWeight(float targetHeigh) {
    for (IKHintConfigure& record : iKHintConfigures) record.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint, float targetHeigh) {
    for (IKHintConfigure& record : iKHintConfigures)
        if (record.targetIkHint == targetIkHint) record.weight = targetHeigh;
}
