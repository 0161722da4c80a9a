#pragma once
// A wheel of a vehicle: a suspension ray cast down from the wheel's mount and
// a tyre that turns wheel spin and ground contact into forces on the rigid
// body it belongs to (on its own object or the nearest parent). The wheels of
// one body run together once per physics step, before the solver: the
// suspension once, the tyres in sub-steps (configure_vehicle_substeps).
// Writes made in fixed_update (torques, steering, damping) act in the step
// that follows; the hits read afterwards are that step's.
//
// Geometry. The wheel's origin (its transform's position plus `center`, in
// the wheel's local frame) is the top of the suspension. The suspension ray
// goes from the origin along -up over suspension_distance + radius; on a hit
// at distance d the wheel centre hangs max(d - radius, 0) below the origin
// (suspension_length), so the contact point in the wheel's frame has y in
// [-(suspension_distance + radius), -radius]; without a hit it hangs
// suspension_distance below. Forward is the wheel's local +z turned about its
// up axis by steer_angle (positive turns right); its right is local +x turned
// likewise. The wheel meets solid colliders whose layers collide with its
// object's layer, never its own body's colliders or triggers.
//
// Suspension. compression c = suspension_distance - max(d - radius, 0) in
// [0, suspension_distance]; the spring pushes along the ground normal with
// spring·(c - target_position·suspension_distance) + damper·dc/dt, never
// pulling. That push is the wheel's load and the hit's `force`.
//
// Tyre and slips (the values the driving aids read):
//   v_long, v_lat  the body's velocity at the contact point along the wheel's
//                  forward and right directions, flattened onto the ground
//   forward slip   (omega·radius - v_long) / max(|v_long|, 1 m/s)
//                  > 0: the wheel turns faster than the ground passes (spinning
//                  under drive), < 0: slower (braking); -1 is a locked wheel
//                  at speed. Rolling freely it is near 0.
//   sideways slip  atan2(v_lat, max(|v_long|, 1 m/s)), radians: > 0 when the
//                  contact patch slides towards the wheel's right, < 0 left.
// The grip (force / load) at a slip comes from the friction curves: it rises
// smoothly from 0 to extremum_value at extremum_slip, falls smoothly to
// asymptote_value at asymptote_slip and stays there, all times stiffness. With
// the default curves the grip peaks at a forward slip of 0.2 and a sideways
// slip of 0.15 rad, so |forward slip| from 0.25 on means the wheel is spinning
// or locking and |sideways slip| above 0.25 means it is sliding. Forward and
// sideways forces together stay within the ellipse of the two peak grips.
// Each sub-step solves the tyre force implicitly (the force is the curve's at
// the slip that remains after the force acted), so a braked vehicle comes to
// a real stop and a stopped one does not creep or jitter.
//
// Wheel spin: inertia 0.5·mass·radius²; motor torque drives it, the tyre's
// force turns it back, brake torque holds it (a brake strong enough locks the
// wheel), and wheel_damping_rate (N·m per rad/s) slows it. rpm is
// omega·60/2pi, positive rolling forward; |omega| is kept below 2000 rad/s.
//
// Dimensions are in metres and are not scaled by the object's scale.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
class WheelVehicle;
}

struct WheelFrictionCurve {
    float extremum_slip = 0.2f;
    float extremum_value = 1.0f;
    float asymptote_slip = 0.8f;
    float asymptote_value = 0.5f;
    float stiffness = 1.0f;

    // Grip (force per unit of load) at a slip; odd in the slip's sign.
    float evaluate(float slip) const;
    // The highest grip of the curve.
    float peak() const;
};

// The suspension spring: N/m, N·s/m, and the rest point along the travel
// (0 fully extended .. 1 fully compressed) where the spring pushes nothing.
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float target_position = 0.5f;
};

struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forward_dir{0, 0, 0};
    Vector3 sideways_dir{0, 0, 0};
    float force = 0.0f;
    float forward_slip = 0.0f;
    float sideways_slip = 0.0f;
    Collider* collider = nullptr;  // valid during the frame it was read in
};

class WheelCollider : public Component {
    ENGINE_COMPONENT(WheelCollider)
public:
    WheelCollider();
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    // --- set-up (vehicle templates)
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r > 0.01f ? r : 0.01f; }
    float mass() const { return mass_; }
    void set_mass(float kg) { mass_ = kg > 0.0001f ? kg : 0.0001f; }
    float suspension_distance() const { return suspension_distance_; }
    void set_suspension_distance(float d) { suspension_distance_ = d > 0 ? d : 0; }
    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c) { center_ = c; }
    const JointSpring& suspension_spring() const { return spring_; }
    void set_suspension_spring(const JointSpring& s) { spring_ = s; }
    const WheelFrictionCurve& forward_friction() const { return forward_friction_; }
    void set_forward_friction(const WheelFrictionCurve& c) { forward_friction_ = c; }
    const WheelFrictionCurve& sideways_friction() const { return sideways_friction_; }
    void set_sideways_friction(const WheelFrictionCurve& c) { sideways_friction_ = c; }

    // --- written by the vehicle each step
    // Values that are not finite are logged and ignored.
    float motor_torque() const { return motor_torque_; }
    void set_motor_torque(float nm);
    float brake_torque() const { return brake_torque_; }
    // Negative values count as 0.
    void set_brake_torque(float nm);
    float steer_angle() const { return steer_angle_; }
    void set_steer_angle(float degrees);
    float wheel_damping_rate() const { return damping_rate_; }
    void set_wheel_damping_rate(float rate);

    // Sub-steps per physics step for every wheel of this wheel's body: `below`
    // while the body is slower than `speed_threshold` (m/s), else `above`.
    // Defaults 5 m/s, 4, 2.
    void configure_vehicle_substeps(float speed_threshold, int steps_below, int steps_above);
    float substep_speed_threshold() const { return substep_threshold_; }
    int substeps_below() const { return substeps_below_; }
    int substeps_above() const { return substeps_above_; }
    bool substeps_configured() const { return substeps_configured_; }

    // --- read by the vehicle
    float rpm() const;
    bool is_grounded() const;
    // The ground contact of the last step; false (and a cleared hit) without one.
    bool get_ground_hit(WheelHit& hit) const;
    // The wheel's centre and rotation now, with steering and spin.
    void get_world_pose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attached_rigidbody() const;
    // How far the wheel centre hangs below the origin (metres).
    float suspension_length() const { return state_.suspension_length; }

    // --- test seam: what get_ground_hit, is_grounded and rpm answer, whatever
    // the simulation does (the simulation itself goes on unchanged).
    void script_ground_hit(const WheelHit& hit);
    void script_no_ground_hit();
    void script_rpm(float rpm);
    void clear_script();

    void on_enable() override;
    void on_disable() override;

    // The simulated state, written by the body's wheel group.
    struct State {
        float omega = 0.0f;             // rad/s
        float spin_degrees = 0.0f;      // accumulated, wrapped to [0, 360)
        float suspension_length = 0.0f; // set from suspension_distance at first use
        bool grounded = false;
        bool length_set = false;
        WheelHit hit;             // its collider is kept in `ground`
        Ref<Collider> ground;     // none once destroyed
    };
    // Forgets the ground contact (the wheel left its body or the world).
    void lose_ground();
    State& state() { return state_; }

private:
    friend class PhysicsWorld;

    float radius_ = 0.5f;
    float mass_ = 20.0f;
    float suspension_distance_ = 0.3f;
    Vector3 center_{0, 0, 0};
    JointSpring spring_;
    WheelFrictionCurve forward_friction_;
    WheelFrictionCurve sideways_friction_{0.15f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motor_torque_ = 0.0f;
    float brake_torque_ = 0.0f;
    float steer_angle_ = 0.0f;
    float damping_rate_ = 0.25f;
    float substep_threshold_ = 5.0f;
    int substeps_below_ = 4;
    int substeps_above_ = 2;
    bool substeps_configured_ = false;

    std::optional<WheelHit> scripted_hit_;
    bool scripted_no_hit_ = false;
    std::optional<float> scripted_rpm_;

    // Runtime state (never copied).
    State state_;
    PhysicsWorld* world_ = nullptr;
    bool registered_ = false;
};

} // namespace engine
