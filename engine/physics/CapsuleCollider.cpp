/*
 * Holds a capsule's measurements and hands them out as shape parameters. A setter that really
 * changes a value calls shape_changed(); setting an equal one does nothing.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

ENGINE_CLASS(CapsuleCollider, Collider, "CapsuleCollider") {}

void CapsuleCollider::set_center(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    shape_changed();
}

void CapsuleCollider::set_radius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shape_changed();
}

void CapsuleCollider::set_height(float h) {
    if (h == height_) return;
    height_ = h;
    shape_changed();
}

void CapsuleCollider::set_direction(int axis) {
    // The range is checked before the equality test, so a bad axis such as 3 is logged and leaves
    // both direction_ and the shape revision as they were.
    if (axis < 0 || axis > 2) {
        log_error("A capsule's direction must be 0, 1 or 2: " + std::to_string(axis), this);
        return;
    }
    if (axis == direction_) return;
    direction_ = axis;
    shape_changed();
}

Collider::ShapeParams CapsuleCollider::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Capsule;
    p.center = center_;
    p.radius = radius_;
    p.height = height_;
    p.direction = direction_;
    return p;
}

} // namespace engine
