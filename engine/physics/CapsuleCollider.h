#pragma once
// A capsule: centre, radius, height from end to end (at least twice the
// radius) and the local axis it lies along (0 x, 1 y, 2 z).

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    int direction() const { return direction_; }
    // 0, 1 or 2; other values are logged and ignored.
    void set_direction(int axis);

    ShapeParams shape_params() const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
