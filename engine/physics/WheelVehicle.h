#pragma once
// The wheels of one rigid body, run as one Bullet action per step: a
// suspension ray per wheel, then the suspension and tyre impulses in
// sub-steps (see WheelCollider.h for the model). The world runs it after
// collision detection and before the solver (not after integration, where
// Bullet runs added actions), so that the wheels act on the pose the step
// starts from and the body's velocity after the step already balances
// gravity: a car standing still reads a velocity of zero.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsWorld;
class WheelCollider;
struct WheelFrictionCurve;

namespace physics_detail {

struct BodyRecord;
struct ColliderRecord;

class WheelVehicle : public btActionInterface {
public:
    WheelVehicle(PhysicsWorld& world, BodyRecord& body) : world_(world), body_(body) {}

    // Reads where each wheel sits on the body (its transform may move between steps).
    void prepare_step();
    void updateAction(btCollisionWorld* world, btScalar dt) override;
    void debugDraw(btIDebugDraw*) override {}

    // The impulse (with the sign of `u`) that a tyre passes in a sub-step:
    // the friction curve's grip at the slip that remains afterwards, times
    // `capacity` (load × time). `u` is the slip speed, `k` how much one unit
    // of impulse reduces it, `reference` the speed slips are measured against;
    // with `angular` the slip is atan2(speed, reference), else speed / reference.
    static btScalar solve_tyre(btScalar u, btScalar k, btScalar capacity, const WheelFrictionCurve& curve,
                               btScalar reference, bool angular);

private:
    // What one wheel's ray found in this step.
    struct Contact {
        bool grounded = false;
        btVector3 up, forward, right, point, normal;
        btScalar compression = 0;
        btScalar load = 0;
        ColliderRecord* rec = nullptr;
    };

    void free_spin(WheelCollider& w, btScalar h);

    PhysicsWorld& world_;
    BodyRecord& body_;
    std::vector<btTransform> mounts_;  // each wheel's transform in the body's frame
    std::vector<Contact> contacts_;
};

} // namespace physics_detail
} // namespace engine
