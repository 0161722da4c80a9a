/*
 * Keeps a wheel's settings and answers questions about its simulated state; the forces themselves
 * are worked out elsewhere. Setters store what the next step reads, and the step writes spin,
 * suspension length and contact into state_, which rpm, is_grounded, get_ground_hit and
 * get_world_pose turn into answers. Scripted values, once set, take precedence over the simulated
 * contact and rpm until clear_script. Enabling hands the wheel to the physics world; disabling
 * takes it out and drops the contact.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_CLASS(WheelCollider, Component, "WheelCollider") {}

float WheelFrictionCurve::evaluate(float slip) const {
    float s = std::abs(slip);
    float sign = slip < 0 ? -1.0f : 1.0f;
    // The two slips are forced apart and above zero so that neither division below can be by zero.
    // With the default curve a slip of 0.1 gives t = 0.5 and a grip of 0.6875; a slip of 0.5 gives
    // u = 0.5 and a grip of 0.75.
    float es = std::max(extremum_slip, 1e-6f);
    float as = std::max(asymptote_slip, es + 1e-6f);
    float v;
    if (s <= es) {
        float t = s / es;
        v = extremum_value * (1.5f * t - 0.5f * t * t * t);  // rises to the peak with a flat top
    } else if (s < as) {
        float u = (s - es) / (as - es);
        v = extremum_value + (asymptote_value - extremum_value) * (u * u * (3.0f - 2.0f * u));
    } else {
        v = asymptote_value;
    }
    return sign * std::max(v, 0.0f) * std::max(stiffness, 0.0f);
}

float WheelFrictionCurve::peak() const {
    return std::max(std::max(extremum_value, asymptote_value), 0.0f) * std::max(stiffness, 0.0f);
}

WheelCollider::WheelCollider() = default;

// Copies the settings and scripted answers but leaves state_, world_ and registered_ at their
// defaults: the copy has no contact and belongs to no world until its own on_enable.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      radius_(other.radius_),
      mass_(other.mass_),
      suspension_distance_(other.suspension_distance_),
      center_(other.center_),
      spring_(other.spring_),
      forward_friction_(other.forward_friction_),
      sideways_friction_(other.sideways_friction_),
      motor_torque_(other.motor_torque_),
      brake_torque_(other.brake_torque_),
      steer_angle_(other.steer_angle_),
      damping_rate_(other.damping_rate_),
      substep_threshold_(other.substep_threshold_),
      substeps_below_(other.substeps_below_),
      substeps_above_(other.substeps_above_),
      substeps_configured_(other.substeps_configured_),
      scripted_hit_(other.scripted_hit_),
      scripted_no_hit_(other.scripted_no_hit_),
      scripted_rpm_(other.scripted_rpm_) {}

WheelCollider::~WheelCollider() {
    if (world_) world_->remove_wheel(this);
}

namespace {
// Returns true when the value must be dropped, so callers store only on false. A NaN let through
// would spread from omega into the body's velocity.
bool refuse(float v, const char* what, const WheelCollider* w) {
    if (math::is_finite(v)) return false;
    log_error(std::string("A wheel's ") + what + " must be finite; the value was ignored", w);
    return true;
}
} // namespace

void WheelCollider::set_motor_torque(float nm) {
    if (!refuse(nm, "motor torque", this)) motor_torque_ = nm;
}

void WheelCollider::set_brake_torque(float nm) {
    // The brake is compared with the size of the spin, so a negative torque would speed the wheel
    // up instead of slowing it.
    if (!refuse(nm, "brake torque", this)) brake_torque_ = nm > 0 ? nm : 0;
}

void WheelCollider::set_steer_angle(float degrees) {
    if (!refuse(degrees, "steer angle", this)) steer_angle_ = degrees;
}

void WheelCollider::set_wheel_damping_rate(float rate) {
    if (!refuse(rate, "damping rate", this)) damping_rate_ = rate > 0 ? rate : 0;
}

void WheelCollider::configure_vehicle_substeps(float speed_threshold, int steps_below, int steps_above) {
    substep_threshold_ = speed_threshold;
    // At least one sub-step, since the step time is divided by this count.
    substeps_below_ = std::max(1, steps_below);
    substeps_above_ = std::max(1, steps_above);
    substeps_configured_ = true;
}

float WheelCollider::rpm() const {
    if (scripted_rpm_) return *scripted_rpm_;
    return state_.omega * 60.0f / (2.0f * math::kPi);
}

bool WheelCollider::is_grounded() const {
    // The two scripted answers exclude each other, as each script call clears the other one.
    if (scripted_hit_) return true;
    if (scripted_no_hit_) return false;
    return registered_ && state_.grounded;
}

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
    if (scripted_hit_) {
        hit = *scripted_hit_;
        return true;
    }
    if (scripted_no_hit_ || !registered_ || !state_.grounded) {
        hit = WheelHit{};
        return false;
    }
    hit = state_.hit;
    // The stored hit carries no collider pointer; it is filled in here from the reference, which
    // is empty once the collider is destroyed.
    hit.collider = state_.ground.get();
    return true;
}

void WheelCollider::lose_ground() {
    state_.grounded = false;
    state_.hit = WheelHit{};
    state_.ground.reset();
}

void WheelCollider::get_world_pose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    // Before the first step the stored length is still 0, which would put the wheel at the top of
    // its travel, so the full travel is used.
    float length = state_.length_set ? state_.suspension_length : suspension_distance_;
    position = t->transform_point(center_) - t->up() * length;
    // Applied right to left: spin about the axle first, then steering about the up axis, then the
    // mount's rotation. Swapping the first two would make the axle ignore the steering.
    rotation = t->rotation() * math::angle_axis(steer_angle_, math::kUp) *
               math::angle_axis(state_.spin_degrees, math::kRight);
}

Rigidbody* WheelCollider::attached_rigidbody() const {
    if (world_ && registered_) return world_->wheel_body(this);
    return get_component_in_parent<Rigidbody>();
}

void WheelCollider::script_ground_hit(const WheelHit& hit) {
    scripted_hit_ = hit;
    scripted_no_hit_ = false;
}

void WheelCollider::script_no_ground_hit() {
    scripted_hit_.reset();
    scripted_no_hit_ = true;
}

void WheelCollider::script_rpm(float rpm) { scripted_rpm_ = rpm; }

void WheelCollider::clear_script() {
    scripted_hit_.reset();
    scripted_no_hit_ = false;
    scripted_rpm_.reset();
}

void WheelCollider::on_enable() { Engine::current().service<PhysicsWorld>().add_wheel(this); }

void WheelCollider::on_disable() {
    if (world_) world_->remove_wheel(this);
    // Only the contact goes; spin and suspension length stay in state_.
    lose_ground();
}

} // namespace engine
