#pragma once
// A walking character: an upright capsule moved by move(), which slides along
// what it meets and keeps the character on the ground it walks over (it
// follows steps down up to step_offset and climbs nothing steeper than
// slope_limit degrees). It is not pushed by physics; other bodies meet it
// like a kinematic body, and it meets triggers.

#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : int {
    CollisionFlagsNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterController : public Collider {
    ENGINE_COMPONENT(CharacterController)
public:
    CharacterController() = default;
    CharacterController(const CharacterController&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    float slope_limit() const { return slope_limit_; }
    void set_slope_limit(float degrees) { slope_limit_ = math::clamp(degrees, 0.0f, 90.0f); }
    float step_offset() const { return step_offset_; }
    void set_step_offset(float m) { step_offset_ = m > 0 ? m : 0; }
    float skin_width() const { return skin_width_; }
    void set_skin_width(float m) { skin_width_ = m > 0.0001f ? m : 0.0001f; }

    // Moves by `motion` (world space, metres) at once; returns the CollisionFlags met.
    int move(const Vector3& motion);
    bool is_grounded() const { return (flags_ & CollidedBelow) != 0; }
    int collision_flags() const { return flags_; }
    // The last move divided by the frame's time step.
    const Vector3& velocity() const { return velocity_; }

    ShapeParams shape_params() const override;
    bool is_character() const override { return true; }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slope_limit_ = 45.0f;
    float step_offset_ = 0.3f;
    float skin_width_ = 0.08f;
    int flags_ = CollisionFlagsNone;
    Vector3 velocity_{0, 0, 0};
};

} // namespace engine
