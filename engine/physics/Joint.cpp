/*
 * Keeps a joint's settings and reports them to the physics world. Enabling adds the joint there,
 * the setters go through changed(), and the world builds the constraint at its next prepare(), so
 * several changes in a row cost one rebuild.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_CLASS(Joint, Component, "Joint") {}

// The world pointer, registration and reconnect mark keep their defaults, so a copy starts
// unregistered and connects afresh.
Joint::Joint(const Joint& other)
    : Component(other),
      connected_body_(other.connected_body_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      auto_configure_(other.auto_configure_),
      connected_anchor_(other.connected_anchor_),
      enable_collision_(other.enable_collision_) {}

Joint::~Joint() {
    if (world_) world_->remove_joint(this);
}

void Joint::changed() {
    // Set even while unregistered, so enabling later works out the connected frame anew.
    reconnect_ = true;
    if (world_ && registered_) world_->joint_changed(this);
}

void Joint::set_connected_body(Rigidbody* body) {
    connected_body_ = body;
    changed();
}

void Joint::set_anchor(const Vector3& a) {
    anchor_ = a;
    changed();
}

void Joint::set_axis(const Vector3& a) {
    axis_ = a;
    changed();
}

void Joint::set_auto_configure_connected_anchor(bool on) {
    auto_configure_ = on;
    changed();
}

void Joint::set_connected_anchor(const Vector3& a) {
    connected_anchor_ = a;
    changed();
}

void Joint::set_enable_collision(bool on) {
    enable_collision_ = on;
    changed();
}

void Joint::on_enable() { Engine::current().service<PhysicsWorld>().add_joint(this); }

void Joint::on_disable() {
    if (world_) world_->remove_joint(this);
}

} // namespace engine
