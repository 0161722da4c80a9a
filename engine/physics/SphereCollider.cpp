/*
 * Holds a sphere's centre and radius for the Collider base: the setters call shape_changed only
 * when a value really differs, and shape_params packs both up.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ENGINE_CLASS(SphereCollider, Collider, "SphereCollider") {}

void SphereCollider::set_center(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    shape_changed();
}

void SphereCollider::set_radius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shape_changed();
}

Collider::ShapeParams SphereCollider::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Sphere;
    p.center = center_;
    p.radius = radius_;
    return p;
}

} // namespace engine
