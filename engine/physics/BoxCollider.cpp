/*
 * Holds a box's centre and size and hands them out as shape parameters. Setting an equal value
 * returns early, so shape_changed() runs for real changes only.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ENGINE_CLASS(BoxCollider, Collider, "BoxCollider") {}

void BoxCollider::set_center(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    shape_changed();
}

void BoxCollider::set_size(const Vector3& s) {
    if (s == size_) return;
    size_ = s;
    shape_changed();
}

Collider::ShapeParams BoxCollider::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Box;
    p.center = center_;
    p.size = size_;
    return p;
}

} // namespace engine
