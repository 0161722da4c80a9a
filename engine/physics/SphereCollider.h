#pragma once
// A sphere: its centre in the object's local space and its radius (scaled by
// the largest component of the object's scale). Radius 0.5 when added.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);

    ShapeParams shape_params() const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

} // namespace engine
