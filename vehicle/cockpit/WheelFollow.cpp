/*
 * Copies the physics wheel's world pose onto this object; without a wheel the object stays where
 * it is.
 */
#include "vehicle/cockpit/WheelFollow.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

ENGINE_CLASS(WheelFollow, engine::Behaviour, "WheelFollow") {}

void WheelFollow::update() {
    if (!wheel) return;
    wheel->get_world_pose(pos, rot);
    transform()->set_position_and_rotation(pos, rot);
}
