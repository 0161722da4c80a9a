/*
 * Turns the wheels of one body into impulses on its Bullet rigid body. prepare_step has to run
 * first: it stores each wheel's mount relative to the body, and updateAction does nothing while
 * the number of mounts differs from the number of wheels. updateAction then casts the suspension
 * rays, applies the spring pushes and runs spin and tyres in sub-steps, with contacts_ carrying
 * each wheel's hit and load between the stages. solve_tyre finds the friction impulse along one
 * direction, and free_spin handles wheels in the air. The results land in each wheel's State,
 * where WheelCollider's getters find them.
 */
#include "engine/physics/WheelVehicle.h"

#include <algorithm>
#include <cmath>


#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::physics_detail {

namespace {

constexpr btScalar kReferenceSpeed = 1.0f;  // m/s: slips are measured against at least this speed
constexpr btScalar kMaxOmega = 2000.0f;     // rad/s

btScalar sgn(btScalar v) { return v < 0 ? btScalar(-1) : btScalar(1); }

} // namespace

// Returns the impulse, signed like u, that works against a slip speed u (m/s). k is the slip speed
// one unit of impulse removes, and capacity is the impulse at a grip of 1. The impulse must equal
// the curve's grip at the slip left after it acted, so it cannot exceed |u|/k and cannot reverse
// the slide.
btScalar WheelVehicle::solve_tyre(btScalar u, btScalar k, btScalar capacity, const WheelFrictionCurve& curve,
                                  btScalar reference, bool angular) {
    btScalar ua = std::abs(u);
    if (ua <= btScalar(1e-7) || k <= 0 || capacity <= 0) return 0;
    auto grip = [&](btScalar remaining) {
        btScalar slip = angular ? std::atan2(remaining, reference) : remaining / reference;
        return capacity * curve.evaluate(slip);
    };
    // Find j in [0, ua/k] with g(j) = j - grip(ua - j k) = 0: g is negative at
    // 0 and positive where no slip is left. False position, Illinois variant.
    btScalar lo = 0, hi = ua / k;
    // At hi no slip remains and the grip is 0, so g there is simply hi.
    btScalar glo = -grip(ua), ghi = hi;
    if (glo >= 0) return 0;
    btScalar tolerance = capacity * btScalar(1e-4) + hi * btScalar(1e-6);
    btScalar j = hi;
    int side = 0;
    for (int i = 0; i < 12; ++i) {
        j = hi - ghi * (hi - lo) / (ghi - glo);
        btScalar g = j - grip(ua - j * k);
        if (std::abs(g) <= tolerance) break;
        if (g < 0) {
            lo = j;
            glo = g;
            // When the same end moves twice running, the value at the other end is halved. Plain
            // false position could leave that end fixed and close in very slowly.
            if (side == -1) ghi *= btScalar(0.5);
            side = -1;
        } else {
            hi = j;
            ghi = g;
            if (side == 1) glo *= btScalar(0.5);
            side = 1;
        }
    }
    return sgn(u) * j;
}

void WheelVehicle::prepare_step() {
    mounts_.resize(body_.wheels.size());
    Transform* body_t = body_.rb->transform();
    for (std::size_t i = 0; i < body_.wheels.size(); ++i) {
        Vector3 p(0, 0, 0), s(1, 1, 1);
        Quaternion q(1, 0, 0, 0);
        // Accumulate the local poses from the wheel up to (not including) the body.
        Transform* chain[16];
        std::size_t depth = 0;
        for (Transform* t = body_.wheels[i]->transform(); t && t != body_t && depth < 16; t = t->parent())
            chain[depth++] = t;
        // Runs from the body's direct child down to the wheel, since each local position has to be
        // turned and scaled by everything above it. A wheel on the body's own object has an empty
        // chain and gets the identity mount.
        for (std::size_t k = depth; k-- > 0;) {
            Transform* t = chain[k];
            p = p + q * (s * t->local_position());
            q = glm::normalize(q * t->local_rotation());
            s = s * t->local_scale();
        }
        // The body's own scale is applied only to the offset: with a scale of 2, a wheel 1 m to
        // the side is mounted 2 m out.
        mounts_[i] = to_bt(body_.world.s * p, q);
    }
}

void WheelVehicle::free_spin(WheelCollider& w, btScalar h) {
    auto& st = w.state();
    btScalar inertia = btScalar(0.5) * w.mass() * w.radius() * w.radius();
    btScalar omega = st.omega + h * w.motor_torque() / inertia;
    btScalar brake = w.brake_torque() * h / inertia;
    // The brake can stop the wheel but not turn it backwards. With an inertia of 2.5, a brake of
    // 100 N·m over 0.005 s takes off up to 0.2 rad/s.
    omega = std::abs(omega) <= brake ? btScalar(0) : omega - sgn(omega) * brake;
    // Dividing, rather than subtracting a share of omega, keeps the sign of the spin however large
    // the damping or the step is.
    omega /= 1 + h * w.wheel_damping_rate() / inertia;
    st.omega = std::clamp(omega, -kMaxOmega, kMaxOmega);
}

void WheelVehicle::updateAction(btCollisionWorld*, btScalar dt) {
    btRigidBody* bt = body_.bt.get();
    std::size_t n = body_.wheels.size();
    if (!bt || n == 0 || mounts_.size() != n || dt <= 0) return;
    bool dynamic = !body_.kinematic && bt->isActive();
    if (!body_.kinematic && !bt->isActive()) return;  // asleep: the wheels rest with it

    // Bullet places a body at its centre of mass; undoing that offset gives the object's pose,
    // which the mounts are relative to.
    btTransform body_pose = bt->getWorldTransform() * body_.com.inverse();
    auto& contacts = contacts_;
    contacts.assign(n, Contact{});
    for (std::size_t i = 0; i < n; ++i) {
        WheelCollider& w = *body_.wheels[i];
        auto& st = w.state();
        Contact& c = contacts[i];
        btTransform pose = body_pose * mounts_[i];
        const btMatrix3x3& basis = pose.getBasis();
        c.up = basis.getColumn(1);
        btQuaternion steer(c.up, w.steer_angle() * math::kDeg2Rad);
        c.forward = quatRotate(steer, basis.getColumn(2));
        c.right = quatRotate(steer, basis.getColumn(0));
        btVector3 origin = pose * to_bt(w.center());
        btScalar travel = w.suspension_distance();
        btScalar reach = travel + w.radius();
        btVector3 to = origin - c.up * reach;
        btScalar fraction;
        btVector3 normal;
        ColliderRecord* ground = nullptr;
        if (world_.wheel_ray(body_, w.game_object()->layer(), origin, to, fraction, normal, ground)) {
            btScalar dist = fraction * reach;
            // With a travel of 0.3 and a radius of 0.5 the ray is 0.8 long. A hit at fraction 0.75
            // is 0.6 away, so the wheel hangs 0.1 down and the compression is 0.2. A hit nearer
            // than the radius counts as fully compressed.
            st.suspension_length = std::clamp(dist - w.radius(), btScalar(0), travel);
            c.grounded = true;
            c.point = origin + (to - origin) * fraction;
            c.normal = normal;
            c.compression = travel - st.suspension_length;
            c.rec = ground;
        } else {
            st.suspension_length = travel;
        }
        st.length_set = true;
        st.grounded = c.grounded;
    }

    if (!dynamic) {
        // A kinematic body: the wheels roll with the ground it passes over.
        for (std::size_t i = 0; i < n; ++i) {
            WheelCollider& w = *body_.wheels[i];
            auto& st = w.state();
            const Contact& c = contacts[i];
            // Clearing first means a wheel without ground reports no contact, while its omega and
            // angle stay as they were. A grounded one reports zero force and slips.
            st.hit = WheelHit{};
            st.ground.reset();
            if (!c.grounded) continue;
            btVector3 v = bt->getVelocityInLocalPoint(c.point - bt->getCenterOfMassPosition());
            btVector3 f = (c.forward - c.normal * c.forward.dot(c.normal)).normalized();
            // Pure rolling: motor, brake and damping play no part here.
            st.omega = v.dot(f) / w.radius();
            st.spin_degrees = math::repeat(st.spin_degrees + st.omega * dt * math::kRad2Deg, 360.0f);
            st.hit.point = to_vec(c.point);
            st.hit.normal = to_vec(c.normal);
            st.hit.forward_dir = to_vec(f);
            st.hit.sideways_dir = to_vec(c.normal.cross(f));
            st.ground = c.rec->collider;
        }
        return;
    }

    // Suspension, once per step from the speed the step starts with: a spring
    // and damper along the ground normal, never pulling. Its push is the load.
    for (std::size_t i = 0; i < n; ++i) {
        WheelCollider& w = *body_.wheels[i];
        Contact& c = contacts[i];
        if (!c.grounded) continue;
        btVector3 rel = c.point - bt->getCenterOfMassPosition();
        // Positive while the body sinks towards the ground, so the damper adds to the push then
        // and takes from it on the rebound.
        btScalar compression_rate = -bt->getVelocityInLocalPoint(rel).dot(c.normal);
        const JointSpring& spring = w.suspension_spring();
        btScalar load = spring.spring * (c.compression - spring.target_position * w.suspension_distance()) +
                        spring.damper * compression_rate;
        // With the default spring, a travel of 0.3 and a compression of 0.2 the push is 35000 ·
        // (0.2 - 0.15) = 1750 N; sinking at 0.1 m/s adds 450 N.
        c.load = std::max(load, btScalar(0));
    }
    // A separate pass, so that every load comes from the same starting velocity. Applied in the
    // loop above, each push would change the damper speed of the wheels after it.
    for (std::size_t i = 0; i < n; ++i) {
        const Contact& c = contacts[i];
        if (c.grounded) bt->applyImpulse(c.normal * (c.load * dt), c.point - bt->getCenterOfMassPosition());
    }

    // Sub-steps: the settings of the first wheel that was configured, else the first wheel's.
    const WheelCollider* config = body_.wheels.front();
    for (const WheelCollider* w : body_.wheels)
        if (w->substeps_configured()) {
            config = w;
            break;
        }
    btScalar speed = bt->getLinearVelocity().length();
    int steps = speed < config->substep_speed_threshold() ? config->substeps_below() : config->substeps_above();
    steps = std::clamp(steps, 1, 100);
    btScalar h = dt / steps;

    // Contact points, normals and loads stay fixed over the sub-steps; only velocities and spin
    // move on. Wheels act in turn, so each one sees the impulses of those before it.
    for (int s = 0; s < steps; ++s) {
        bool last = s == steps - 1;
        for (std::size_t i = 0; i < n; ++i) {
            WheelCollider& w = *body_.wheels[i];
            const Contact& c = contacts[i];
            auto& st = w.state();
            if (!c.grounded) {
                free_spin(w, h);
                if (last) {
                    st.hit = WheelHit{};
                    st.ground.reset();
                }
            } else {
                btScalar inertia = btScalar(0.5) * w.mass() * w.radius() * w.radius();
                btScalar r = w.radius();
                btVector3 rel = c.point - bt->getCenterOfMassPosition();
                btScalar load = c.load;
                // The tyre, in the ground plane.
                btVector3 f = c.forward - c.normal * c.forward.dot(c.normal);
                if (f.length2() < btScalar(1e-10)) f = c.normal.cross(c.right);
                f.normalize();
                btVector3 l = c.normal.cross(f);
                btVector3 v = bt->getVelocityInLocalPoint(rel);
                btScalar v_long = v.dot(f);
                btScalar v_lat = v.dot(l);
                btScalar reference = std::max(std::abs(v_long), kReferenceSpeed);
                // The velocity change at the contact point per unit of impulse in that direction,
                // taking in both the body's mass and its turning.
                btScalar k_long = bt->computeImpulseDenominator(c.point, f);
                btScalar k_lat = bt->computeImpulseDenominator(c.point, l);
                btScalar capacity = load * h;

                btScalar omega0 = st.omega + h * w.motor_torque() / inertia;
                omega0 /= 1 + h * w.wheel_damping_rate() / inertia;
                btScalar brake = w.brake_torque() * h;  // the most angular impulse the brake passes
                bool locked = false;
                btScalar jx = 0, omega1 = omega0;
                if (brake > 0) {
                    // Locked (omega 0): does the brake hold against the tyre?
                    jx = solve_tyre(-v_long, k_long, capacity, w.forward_friction(), reference, false);
                    // The left side is the angular impulse needed to hold the wheel still. With
                    // inertia 2.5, omega0 2, radius 0.5 and jx -20 it is 5 + 10 = 15, so a brake
                    // of 3000 N·m over 0.005 s just holds.
                    if (std::abs(inertia * omega0 - jx * r) <= brake) locked = true;
                }
                if (!locked) {
                    btScalar slow = brake / inertia;
                    omega1 = std::abs(omega0) <= slow ? btScalar(0) : omega0 - sgn(omega0) * slow;
                    // A turning wheel also gives way: an impulse changes the rim speed by
                    // r²/inertia on top of the body's share, so both count towards the slip
                    // removed.
                    jx = solve_tyre(omega1 * r - v_long, r * r / inertia + k_long, capacity, w.forward_friction(),
                                    reference, false);
                }
                btScalar jy = solve_tyre(v_lat, k_lat, capacity, w.sideways_friction(), reference, true);
                // Forward and sideways together stay within the ellipse of the peak grips.
                btScalar px = capacity * w.forward_friction().peak();
                btScalar py = capacity * w.sideways_friction().peak();
                // A peak of 0 means that direction has no impulse, so there is nothing to share
                // and no division by zero. Otherwise both shrink by the same factor, which keeps
                // the force's direction: shares of 0.8 and 0.9 give q = 1.45 and a factor of about
                // 0.83.
                if (px > 0 && py > 0) {
                    btScalar a = jx / px, b = jy / py;
                    btScalar q = a * a + b * b;
                    if (q > 1) {
                        btScalar k = 1 / std::sqrt(q);
                        jx *= k;
                        jy *= k;
                    }
                }
                // jy has the sign of the sideways slide, so it is subtracted to oppose it; jx
                // already points the way the tyre pushes the body.
                bt->applyImpulse(f * jx - l * jy, rel);
                btScalar omega = locked ? btScalar(0) : omega1 - jx * r / inertia;
                st.omega = std::clamp(omega, -kMaxOmega, kMaxOmega);
                if (last) {
                    // The reported slips are those left after this sub-step's impulses, each speed
                    // corrected by its own direction's impulse. A locked wheel still moving at 10
                    // m/s reports (0 - 10) / 10 = -1.
                    btScalar v_long2 = v_long + jx * k_long;
                    btScalar v_lat2 = v_lat - jy * k_lat;
                    btScalar ref2 = std::max(std::abs(v_long2), kReferenceSpeed);
                    WheelHit hit;
                    hit.point = to_vec(c.point);
                    hit.normal = to_vec(c.normal);
                    hit.forward_dir = to_vec(f);
                    hit.sideways_dir = to_vec(l);
                    hit.force = load;
                    hit.forward_slip = (st.omega * r - v_long2) / ref2;
                    hit.sideways_slip = std::atan2(v_lat2, ref2);
                    st.hit = hit;
                    st.ground = c.rec->collider;
                }
            }
            // Done for wheels in the air as well, with the sub-step's time h, so the angle follows
            // each change of omega.
            st.spin_degrees = math::repeat(st.spin_degrees + st.omega * h * math::kRad2Deg, 360.0f);
        }
    }
}

} // namespace engine::physics_detail
