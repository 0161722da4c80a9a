#pragma once
// A rigid body: the object (and the colliders on it and below it that have
// no nearer body) moves under forces, gravity and contacts. The physics step
// writes the body's pose to its transform; a pose written to the transform
// between steps (a spawn, a reset, a glide) is taken over before the next
// step, keeping the velocities. A kinematic body follows its transform and
// pushes the bodies it meets; a sleeping body stands still until something
// wakes it (a force, a velocity, a contact) and still meets triggers when
// its transform is moved.
//
// Units: kilograms, metres, seconds, radians (angular velocity in rad/s).
// Directions are world space unless a method says "relative" (the body's
// own frame).

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

enum class ForceMode {
    Force,           // newtons, spread over the step (mass matters)
    Acceleration,    // m/s², spread over the step (mass ignored)
    Impulse,         // N·s, at once (mass matters)
    VelocityChange,  // m/s, at once (mass ignored)
};

// Axes the solver may not move along or turn about (world axes).
enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // At least 1e-7 kg.
    void set_mass(float kg);
    // Linear and angular drag: each step the velocity is scaled by (1 - drag·dt), not below 0.
    float drag() const { return drag_; }
    void set_drag(float d);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float d);
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool g);
    bool is_kinematic() const { return is_kinematic_; }
    void set_is_kinematic(bool k);
    int constraints() const { return constraints_; }
    void set_constraints(int flags);
    // The angular speed is clamped to this after every step (default 7 rad/s).
    float max_angular_velocity() const { return max_angular_velocity_; }
    void set_max_angular_velocity(float w);

    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angular_velocity() const;
    void set_angular_velocity(const Vector3& w);
    // The velocity of the body's point at a world position.
    Vector3 get_point_velocity(const Vector3& world_point) const;

    // Centre of mass in the object's local space: the volume-weighted centre
    // of the solid colliders unless set; reset_center_of_mass goes back to that.
    Vector3 center_of_mass() const;
    void set_center_of_mass(const Vector3& local);
    void reset_center_of_mass();
    bool center_of_mass_is_set() const { return explicit_com_.has_value(); }
    Vector3 world_center_of_mass() const;
    // Principal moments of inertia (kg·m²) from the colliders' shapes and the mass.
    Vector3 inertia_tensor() const;

    void sleep();
    void wake_up();
    bool is_sleeping() const;

    void add_force(const Vector3& force, ForceMode mode = ForceMode::Force);
    void add_relative_force(const Vector3& force, ForceMode mode = ForceMode::Force);
    void add_torque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void add_relative_torque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body about its centre of mass.
    void add_force_at_position(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    // Whether the body is in the physics world now (enabled on an active object).
    bool is_simulated() const { return record_ != nullptr; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    bool use_gravity_ = true;
    bool is_kinematic_ = false;
    int constraints_ = RigidbodyConstraintsNone;
    float max_angular_velocity_ = 7.0f;
    std::optional<Vector3> explicit_com_;
    // Held while the body is not in the world.
    Vector3 velocity_{0, 0, 0};
    Vector3 angular_velocity_{0, 0, 0};
    bool asleep_ = false;
    // Runtime state (never copied).
    PhysicsWorld* world_ = nullptr;
    physics_detail::BodyRecord* record_ = nullptr;
};

} // namespace engine
