/*
 * Ties a collider's life to PhysicsWorld: enabling adds it, disabling removes it, and destruction
 * makes the world forget it. Between those, shape changes reach the world only while the collider
 * has a record there.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_CLASS(Collider, Component, "Collider") {}

// The instance material is cloned so that editing one collider's surface leaves its copy alone;
// the shared one stays shared. World, record and serial keep their defaults, so a copy starts
// outside the world.
Collider::Collider(const Collider& other)
    : Component(other),
      is_trigger_(other.is_trigger_),
      shared_material_(other.shared_material_),
      instance_material_(other.instance_material_ ? std::make_shared<PhysicMaterial>(*other.instance_material_)
                                                  : nullptr) {}

Collider::~Collider() {
    if (world_) world_->forget_collider(this);
}

void Collider::set_is_trigger(bool value) {
    if (is_trigger_ == value) return;
    is_trigger_ = value;
    shape_changed();
}

Rigidbody* Collider::attached_rigidbody() const {
    // The world's own answer is used while a record exists; otherwise the parents are searched.
    if (world_ && record_) return world_->attached_body(this);
    return get_component_in_parent<Rigidbody>();
}

void Collider::set_shared_material(std::shared_ptr<PhysicMaterial> material) {
    shared_material_ = std::move(material);
    // An old instance would hide the new shared material in effective_material().
    instance_material_.reset();
}

const std::shared_ptr<PhysicMaterial>& Collider::material() {
    if (!instance_material_) {
        if (shared_material_) {
            instance_material_ = shared_material_->make_instance();
        } else {
            instance_material_ = std::make_shared<PhysicMaterial>("Default (Instance)");
        }
    }
    return instance_material_;
}

void Collider::set_material(std::shared_ptr<PhysicMaterial> material) { instance_material_ = std::move(material); }

const PhysicMaterial* Collider::effective_material() const {
    if (instance_material_) return instance_material_.get();
    return shared_material_.get();
}

void Collider::shape_changed() {
    // The revision counts changes made outside the world too.
    ++shape_revision_;
    if (world_ && record_) world_->collider_changed(this);
}

void Collider::on_enable() { Engine::current().service<PhysicsWorld>().add_collider(this); }

void Collider::on_disable() {
    if (world_) world_->remove_collider(this);
}

void Collider::on_destroy() {
    if (world_) world_->forget_collider(this);
}

} // namespace engine
