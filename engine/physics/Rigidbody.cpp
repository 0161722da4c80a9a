/*
 * Holds a rigid body's settings and velocities and passes them to Bullet while the component
 * belongs to a physics world. Enabling registers it there, disabling removes it, and destruction
 * makes the world forget it. Changes to mass, gravity use, constraints, centre of mass or
 * kinematic state are stored and reported through body_changed, while velocities, forces and sleep
 * act directly on the Bullet body. Without such a body, velocity and sleep queries answer from the
 * stored fields and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

ENGINE_CLASS(Rigidbody, Component, "Rigidbody") {}

// The link to the world and the sleep flag are not copied: a copy is registered by its own
// on_enable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angular_drag_(other.angular_drag_),
      use_gravity_(other.use_gravity_),
      is_kinematic_(other.is_kinematic_),
      constraints_(other.constraints_),
      max_angular_velocity_(other.max_angular_velocity_),
      explicit_com_(other.explicit_com_),
      velocity_(other.velocity_),
      angular_velocity_(other.angular_velocity_) {}

// The world's records hold raw pointers to their bodies, so this one must be dropped before its
// memory goes.
Rigidbody::~Rigidbody() {
    if (world_) world_->forget_body(this);
}

namespace {
// A value that is not a number or infinite would spread through the whole world.
bool refuse(const Vector3& v, const char* what, const Rigidbody* rb) {
    // True tells the caller to return at once, leaving the previous value in place.
    if (math::is_finite(v)) return false;
    log_error(std::string("A rigid body's ") + what + " must be finite; the value was ignored", rb);
    return true;
}

// The lookup first brings the world's structure up to date, which can rebuild bodies, so fetch the
// pointer for each operation and do not store it.
btRigidBody* bullet(const Rigidbody* rb, PhysicsWorld* world) { return world ? world->bullet_body(rb) : nullptr; }

// The inverse inertia tensor applied to a vector, in world space.
btVector3 inertia_times(btRigidBody* bt, const btVector3& w) {
    // Bullet keeps the inverse tensor; inverting it again gives the inertia itself, which turns an
    // angular acceleration into the torque that produces it.
    btMatrix3x3 inv = bt->getInvInertiaTensorWorld();
    // A singular tensor cannot be inverted, so the result is zero.
    if (inv.determinant() == 0) return btVector3(0, 0, 0);
    return inv.inverse() * w;
}
} // namespace

void Rigidbody::set_mass(float kg) {
    // Bullet takes a mass of zero to mean a static body; the floor keeps zero and negative values
    // from causing that.
    kg = std::max(kg, 1e-7f);
    if (kg == mass_) return;
    mass_ = kg;
    if (world_) world_->body_changed(this);
}

void Rigidbody::set_drag(float d) { drag_ = std::max(d, 0.0f); }
void Rigidbody::set_angular_drag(float d) { angular_drag_ = std::max(d, 0.0f); }

void Rigidbody::set_use_gravity(bool g) {
    if (g == use_gravity_) return;
    use_gravity_ = g;
    if (world_) world_->body_changed(this);
}

void Rigidbody::set_is_kinematic(bool k) {
    if (k == is_kinematic_) return;
    // The live velocities are saved before the change is reported. They remain only when the body
    // becomes dynamic, since becoming kinematic clears both below.
    if (btRigidBody* bt = bullet(this, world_)) {
        velocity_ = to_vec(bt->getLinearVelocity());
        angular_velocity_ = to_vec(bt->getAngularVelocity());
    }
    is_kinematic_ = k;
    if (k) velocity_ = angular_velocity_ = Vector3(0, 0, 0);
    if (world_) world_->body_changed(this);
}

void Rigidbody::set_constraints(int flags) {
    if (flags == constraints_) return;
    constraints_ = flags;
    if (world_) world_->body_changed(this);
}

// Limits later calls to set_angular_velocity; the current spin is not clamped here.
void Rigidbody::set_max_angular_velocity(float w) { max_angular_velocity_ = std::max(w, 0.0f); }

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* bt = bullet(this, world_)) return to_vec(bt->getLinearVelocity());
    return velocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
    if (refuse(v, "velocity", this)) return;
    velocity_ = v;
    if (btRigidBody* bt = bullet(this, world_)) {
        if (is_kinematic_) return;
        bt->setLinearVelocity(to_bt(v));
        // Bullet does not move a sleeping body, so a non-zero velocity has to wake it. Setting
        // zero leaves a sleeping body asleep.
        if (math::sqr_magnitude(v) > 0) {
            bt->activate(true);
            asleep_ = false;
        }
    }
}

Vector3 Rigidbody::angular_velocity() const {
    if (btRigidBody* bt = bullet(this, world_)) return to_vec(bt->getAngularVelocity());
    return angular_velocity_;
}

void Rigidbody::set_angular_velocity(const Vector3& w) {
    if (refuse(w, "angular velocity", this)) return;
    // Shortens the vector but keeps its axis: with a limit of 7, (0,10,0) becomes (0,7,0).
    Vector3 clamped = math::clamp_magnitude(w, max_angular_velocity_);
    angular_velocity_ = clamped;
    if (btRigidBody* bt = bullet(this, world_)) {
        if (is_kinematic_) return;
        bt->setAngularVelocity(to_bt(clamped));
        if (math::sqr_magnitude(clamped) > 0) {
            bt->activate(true);
            asleep_ = false;
        }
    }
}

// Linear velocity plus the spin's share at the offset from the centre of mass. At rest but
// spinning at (0,0,2), a point offset by (1,0,0) moves at (0,2,0). Both branches compute the same
// sum.
Vector3 Rigidbody::get_point_velocity(const Vector3& world_point) const {
    if (btRigidBody* bt = bullet(this, world_))
        return to_vec(bt->getVelocityInLocalPoint(to_bt(world_point) - bt->getCenterOfMassPosition()));
    return velocity_ + glm::cross(angular_velocity_, world_point - world_center_of_mass());
}

Vector3 Rigidbody::center_of_mass() const {
    if (explicit_com_) return *explicit_com_;
    if (world_) {
        if (BodyRecord* r = world_->record_of(this)) {
            // The stored centre already includes the transform's scale, so it is divided out: an
            // origin of 3 on an axis scaled by 2 answers 1.5. A zero scale answers 0 for that
            // axis.
            Vector3 s = r->world.s;
            Vector3 o = to_vec(r->com.getOrigin());
            return Vector3(s.x != 0 ? o.x / s.x : 0, s.y != 0 ? o.y / s.y : 0, s.z != 0 ? o.z / s.z : 0);
        }
    }
    return Vector3(0, 0, 0);
}

void Rigidbody::set_center_of_mass(const Vector3& local) {
    if (refuse(local, "centre of mass", this)) return;
    // Equality matters only if a centre was set before; setting the value that was worked out
    // automatically still makes it explicit.
    if (explicit_com_ && *explicit_com_ == local) return;
    explicit_com_ = local;
    if (world_) world_->body_changed(this);
}

void Rigidbody::reset_center_of_mass() {
    if (!explicit_com_) return;
    explicit_com_.reset();
    if (world_) world_->body_changed(this);
}

Vector3 Rigidbody::world_center_of_mass() const {
    if (btRigidBody* bt = bullet(this, world_)) return to_vec(bt->getCenterOfMassPosition());
    return transform()->transform_point(center_of_mass());
}

Vector3 Rigidbody::inertia_tensor() const {
    if (world_)
        if (BodyRecord* r = world_->record_of(this)) return r->inertia;
    return Vector3(0, 0, 0);
}

void Rigidbody::sleep() {
    // Set before the lookup so that is_sleeping can answer from it while there is no Bullet body.
    asleep_ = true;
    if (btRigidBody* bt = bullet(this, world_)) {
        if (is_kinematic_) return;
        bt->setLinearVelocity(btVector3(0, 0, 0));
        bt->setAngularVelocity(btVector3(0, 0, 0));
        // Forced because Bullet's plain setter ignores the request on a body in
        // DISABLE_DEACTIVATION, the state wake_up gives bodies with wheels.
        bt->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wake_up() {
    asleep_ = false;
    if (btRigidBody* bt = bullet(this, world_)) {
        if (is_kinematic_) return;
        BodyRecord* r = world_->record_of(this);
        // A body with wheels is kept from falling asleep by itself; others return to the normal
        // active state.
        bt->forceActivationState(r && !r->wheels.empty() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // Restarts Bullet's idle timer, so time spent still before the call does not count towards
        // sleeping again.
        bt->setDeactivationTime(0);
    }
}

bool Rigidbody::is_sleeping() const {
    if (btRigidBody* bt = bullet(this, world_)) return !is_kinematic_ && !bt->isActive();
    return asleep_;
}

void Rigidbody::add_force(const Vector3& force, ForceMode mode) {
    if (refuse(force, "force", this)) return;
    btRigidBody* bt = bullet(this, world_);
    if (!bt || is_kinematic_) return;
    btVector3 f = to_bt(force);
    // Forces gather until the step, while impulses change the velocity at once. Bullet divides
    // both by the mass, so the two modes that ignore mass multiply by it first: at mass 2, an
    // acceleration of 3 is applied as a force of 6.
    switch (mode) {
    case ForceMode::Force: bt->applyCentralForce(f); break;
    case ForceMode::Acceleration: bt->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: bt->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: bt->applyCentralImpulse(f * mass_); break;
    }
    // Done last and only for a force that is not nearly zero, so adding nothing every step does
    // not keep a body awake.
    if (!f.fuzzyZero()) wake_up();
}

void Rigidbody::add_relative_force(const Vector3& force, ForceMode mode) {
    add_force(transform()->transform_direction(force), mode);
}

void Rigidbody::add_torque(const Vector3& torque, ForceMode mode) {
    if (refuse(torque, "torque", this)) return;
    btRigidBody* bt = bullet(this, world_);
    if (!bt || is_kinematic_) return;
    btVector3 t = to_bt(torque);
    // As for forces, but the inertia tensor takes the place of the mass in the modes that ignore
    // it.
    switch (mode) {
    case ForceMode::Force: bt->applyTorque(t); break;
    case ForceMode::Acceleration: bt->applyTorque(inertia_times(bt, t)); break;
    case ForceMode::Impulse: bt->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: bt->applyTorqueImpulse(inertia_times(bt, t)); break;
    }
    if (!t.fuzzyZero()) wake_up();
}

void Rigidbody::add_relative_torque(const Vector3& torque, ForceMode mode) {
    add_torque(transform()->transform_direction(torque), mode);
}

void Rigidbody::add_force_at_position(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (refuse(force, "force", this) || refuse(position, "force position", this)) return;
    btRigidBody* bt = bullet(this, world_);
    if (!bt || is_kinematic_) return;
    btVector3 f = to_bt(force);
    // Bullet expects the offset from the centre of mass in world axes. A force (0,0,10) at offset
    // (1,0,0) also gives a torque of (0,-10,0); at zero offset it gives none.
    btVector3 rel = to_bt(position) - bt->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: bt->applyForce(f, rel); break;
    case ForceMode::Acceleration: bt->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: bt->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: bt->applyImpulse(f * mass_, rel); break;
    }
    if (!f.fuzzyZero()) wake_up();
}

void Rigidbody::on_enable() { Engine::current().service<PhysicsWorld>().add_body(this); }

void Rigidbody::on_disable() {
    if (world_) world_->remove_body(this);
}

void Rigidbody::on_destroy() {
    if (world_) world_->forget_body(this);
}

} // namespace engine
