/*
 * Steers in update and drives in fixed_update. The two meet only in the transform: its forward
 * axis, turned by the first, sets the direction of the velocity in the second.
 */
#include "world/traffic/AICar.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/TimeState.h"
#include "world/scenery/RoadPoint.h"

ENGINE_CLASS(AICar, engine::Behaviour, "AICar") {}

void AICar::update() {
    RoadPoint* target = point.get();
    if (!target) return;
    engine::Transform* self = transform();
    const engine::Vector3 at = target->transform()->position();

    oldRotation = self->euler_angles();
    // Looking at the point only measures the heading; the old rotation is put back before the
    // limited turn. A frame of 0.02 s allows 2 degrees.
    self->look_at(at);
    saveangle = self->euler_angles();
    saveangle.x = 0;
    saveangle.z = 0;
    self->set_euler_angles(oldRotation);
    self->set_rotation(engine::math::rotate_towards(self->rotation(), engine::math::euler(saveangle),
                                                    kTurnSpeed * engine::Time::delta_time()));

    if (engine::math::distance(self->position(), at) < kReachDistance) point = target->next;
}

void AICar::fixed_update() {
    auto* body = get_component<engine::Rigidbody>();
    if (!body) return;
    engine::Transform* self = transform();
    // Replaces the whole velocity, so vertical speed does not build up from step to step.
    body->set_velocity(self->forward() * kSpeed);
    body->add_force(-self->up() * kDownForce);
}
