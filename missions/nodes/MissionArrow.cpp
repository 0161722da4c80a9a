/*
 * Keeps an arrow at the target's position, turned toward lookTarget and tilted by angleOffset. The
 * tilt is computed at the end of one late_update and applied in the next, so angleOffset carries
 * state between frames. Hiding sets the scale to zero and leaves the object active.
 */
#include "missions/nodes/MissionArrow.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

ENGINE_CLASS(MissionArrow, engine::Behaviour, "MissionArrow") {
    c.field("value1", &MissionArrow::value1);
    c.field("value2", &MissionArrow::value2);
    c.field("show", &MissionArrow::show);
}

namespace {
const engine::Vector3 kHidden{0, 0, 0};
const engine::Vector3 kShown{1, 1, 1};

// The direction on the ground plane, normalised (zero when it is vertical).
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::math::normalized(v);
}
} // namespace

void MissionArrow::ChangeColor(const engine::Color& color) {
    if (!arrowMat) {
        engine::log_error("MissionArrow " + name() + " has no material to colour", this);
        return;
    }
    arrowMat->set_color(engine::Material::kMainColor, color);
}

void MissionArrow::late_update() {
    engine::Transform* self = transform();
    if (!lookTarget || !target) {
        self->set_local_scale(kHidden);
        return;
    }

    self->set_position(target->position());
    self->look_at(lookTarget->position());
    // Only the yaw of look_at is kept, so a goal higher or lower does not pitch the arrow.
    self->set_euler_angles({0, self->euler_angles().y, 0});
    self->rotate(angleOffset, engine::Space::Self);

    point = lookTarget->position();
    // Levels the two points, so a height difference does not count toward the 20 to 5000 range.
    point.y = self->position().y;
    const float distance = engine::math::distance(point, self->position());
    const bool visible = show && distance >= 20.0f && distance <= 5000.0f;
    self->set_local_scale(visible ? kShown : kHidden);

    const engine::Vector3 heading = Flat(target->forward());
    point2 = Flat(self->forward());
    const float angle = engine::math::angle(heading, point2);
    // k is 1 when the arrow points along or against the target's heading and 0 when square to it.
    // At 45 degrees k is 0.5, giving half of value1 on x and half of value2 on z.
    const float k = std::fabs(angle - 90.0f) / 90.0f;
    angleOffset.x = k * value1;
    angleOffset.z = (1.0f - k) * value2;
}
