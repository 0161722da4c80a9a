/*
 * Copies world position and Euler angles out of a transform and back; a null transform changes
 * nothing.
 */
#include "tools/authoring/TransformInfo.h"

#include "engine/core/Transform.h"

void TransformInfo::SaveInfo(const engine::Transform* t) {
    if (!t) return;
    position = t->position();
    rotation = t->euler_angles();
}

void TransformInfo::LoadInfo(engine::Transform* t) const {
    if (!t) return;
    t->set_position(position);
    t->set_euler_angles(rotation);
}
