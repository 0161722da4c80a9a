/*
 * The goal is recomputed in each IK pass, so the pin follows a moving target while it fades in.
 */
#include "world/pedestrians/SetIKPosition.h"

#include "engine/core/ClassInfo.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(SetIKPosition, engine::Behaviour, "SetIKPosition") {
    c.field("weight", &SetIKPosition::weight);
    c.method("OnAnimatorIK", &SetIKPosition::OnAnimatorIK);
}

void SetIKPosition::OnAnimatorIK(int) {
    if (!target || !animator) return;
    pos = target->transform_point(offset);
    // A frame of 0.02 seconds adds 0.04, and the weight stops exactly at 1.
    weight = engine::math::move_towards(weight, 1.0f, 2.0f * engine::Time::delta_time());
    animator->set_ik_position_weight(type, weight);
    animator->set_ik_position(type, pos);
    animator->set_ik_rotation(type, target->rotation());
}
