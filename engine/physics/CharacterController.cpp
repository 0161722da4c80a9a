/*
 * Describes an upright capsule and moves it through PhysicsWorld, keeping the flags and velocity
 * of the last move for later queries.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_CLASS(CharacterController, Collider, "CharacterController") {}

void CharacterController::set_center(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    shape_changed();
}

void CharacterController::set_radius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shape_changed();
}

void CharacterController::set_height(float h) {
    if (h == height_) return;
    height_ = h;
    shape_changed();
}

int CharacterController::move(const Vector3& motion) {
    // Without an active object or with a non-finite motion nothing moves: the previous flags come
    // back and velocity_ keeps its old value.
    if (!game_object() || !game_object()->active_in_hierarchy() || !math::is_finite(motion)) return flags_;
    Vector3 before = transform()->position();
    flags_ = Engine::current().service<PhysicsWorld>().move_character(this, motion);
    float dt = Engine::current().time().delta_time();
    // Velocity comes from the distance really covered: asked for 0.2 m but stopped after 0.1 m in
    // 0.02 s, it is 5 m/s. A zero time step gives zero.
    velocity_ = dt > 0 ? (transform()->position() - before) / dt : Vector3(0, 0, 0);
    return flags_;
}

Collider::ShapeParams CharacterController::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Capsule;
    p.center = center_;
    p.radius = radius_;
    p.height = height_;
    p.direction = 1;
    return p;
}

} // namespace engine
