#pragma once
// A box: its centre and size in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    const Vector3& size() const { return size_; }
    // Negative components count by their magnitude.
    void set_size(const Vector3& s);

    ShapeParams shape_params() const override;

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

} // namespace engine
