/*
 * Puts rigid bodies through gravity, forces, drag, constraints and direct transform writes, then
 * checks pose and velocity against hand-worked numbers. A typical test builds bodies with the
 * PhysicsScene helpers, changes the Rigidbody or the Transform, advances time with step or
 * run_for, and reads the result back. Gravity is set globally through Physics, so tests that
 * isolate one effect turn it off before creating their bodies. A second fixture covers input that
 * is not finite, where the log is checked along with the motion.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::make_ground;

class RigidbodyTest : public testing_support::EngineTest {};

// The fall from a centre height of 5 to 0.5 takes about 0.96 s, so the first check at 0.5 s
// catches the box in mid-air at roughly -4.9 m/s. The remaining time is for landing, settling and
// falling asleep.
TEST_F(RigidbodyTest, FallingBoxComesToRestOnTheGround) {
    make_ground();
    auto* box = make_box("Box", {0, 5, 0}, {1, 1, 1}, 10);
    auto* rb = box->get_component<Rigidbody>();
    run_for(0.5);
    EXPECT_LT(rb->velocity().y, -3.0f);  // falling
    run_for(4.0);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(math::magnitude(rb->velocity()), 0.02f);
    EXPECT_NEAR(box->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(rb->is_sleeping());
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityByTheirOwnRule) {
    Physics::set_gravity({0, 0, 0});
    struct Case {
        // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves out the mass, 10 * 0.02 = 0.2.
        // Impulse leaves out the time, 10 / 2 = 5, and VelocityChange leaves out both, giving 10.
        ForceMode mode;
        float expected_dv;  // for 10 units on 2 kg over one 0.02 s step
    } cases[] = {{ForceMode::Force, 0.1f}, {ForceMode::Acceleration, 0.2f}, {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        auto* go = make_box("Body", {0, 10, 0}, {1, 1, 1}, 2);
        auto* rb = go->get_component<Rigidbody>();
        rb->add_force({10, 0, 0}, c.mode);
        step(0.02);
        EXPECT_NEAR(rb->velocity().x, c.expected_dv, 1e-4f) << static_cast<int>(c.mode);
        destroy(go);
        // destroy is deferred, so a zero-length step lets it take effect before the next case
        // creates a body in the same place.
        step(0.0);
    }
}

TEST_F(RigidbodyTest, ForceAtAPositionAlsoTurnsTheBody) {
    Physics::set_gravity({0, 0, 0});
    auto* go = make_box("Body", {0, 10, 0}, {1, 1, 1}, 1);
    auto* rb = go->get_component<Rigidbody>();
    rb->set_angular_drag(0);
    // The push acts 1 m along +x from the centre, so its moment is (1,0,0) x (0,0,1) = (0,-1,0). A
    // uniform 1 kg unit cube has an inertia of 1/6, which makes the turn rate about -6 rad/s,
    // still under the limit tested below.
    rb->add_force_at_position({0, 0, 1}, {1, 10, 0}, ForceMode::Impulse);
    step(0.02);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
    // Pushing +z at +x turns about -y (right-handed maths on our numbers).
    EXPECT_LT(rb->angular_velocity().y, -0.5f);
    rb->add_relative_torque({0, 0, 0});
    // No step follows before the check, so the limit has to be applied by the setter itself: 50
    // rad/s reads back as 7.
    rb->set_angular_velocity({0, 50, 0});
    EXPECT_NEAR(math::magnitude(rb->angular_velocity()), 7.0f, 1e-4f);  // the default limit
}

TEST_F(RigidbodyTest, DragScalesTheVelocityEachStep) {
    Physics::set_gravity({0, 0, 0});
    auto* go = make_box("Body", {0, 10, 0}, {1, 1, 1}, 1);
    auto* rb = go->get_component<Rigidbody>();
    rb->set_drag(5);
    rb->set_velocity({10, 0, 0});
    step(0.02);
    // One step multiplies the velocity by 1 - drag * dt, here 1 - 5 * 0.02 = 0.9, so 10 becomes 9.
    EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 5 * 0.02f), 1e-4f);
    // The plain formula would give a factor of 1 - 100 * 0.02 = -1 and send the body backwards, so
    // the factor must stop at zero.
    rb->set_drag(100);  // beyond 1/dt: stops, never reverses
    step(0.02);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, CentreOfMassIsTheWeightedCentreOfTheCollidersUnlessSet) {
    auto* go = GameObject::create("Body");
    auto* rb = go->add_component<Rigidbody>();
    rb->set_mass(4);
    auto* a = GameObject::create("A", go->transform());
    a->add_component<BoxCollider>()->set_size({1, 1, 1});
    auto* b = GameObject::create("B", go->transform());
    b->transform()->set_local_position({3, 0, 0});
    // With volumes 1 and 3 at x = 0 and x = 3, the weighted centre is (1 * 0 + 3 * 3) / 4 = 2.25.
    // The colliders sit on child objects, so this also needs the body to gather shapes from its
    // children.
    b->add_component<BoxCollider>()->set_size({1, 1, 3});  // three times the volume
    Vector3 com = rb->center_of_mass();
    EXPECT_NEAR(com.x, 2.25f, 1e-4f);
    EXPECT_NEAR(com.y, 0.0f, 1e-4f);
    EXPECT_GT(rb->inertia_tensor().y, rb->inertia_tensor().x);  // spread along x and z, not y
    // An explicit centre replaces the derived one until it is reset. The body stands unrotated at
    // the origin, so the local and world values agree here.
    rb->set_center_of_mass({0, -1, 0});
    EXPECT_EQ(rb->center_of_mass(), Vector3(0, -1, 0));
    EXPECT_NEAR(rb->world_center_of_mass().y, -1.0f, 1e-4f);
    rb->reset_center_of_mass();
    EXPECT_NEAR(rb->center_of_mass().x, 2.25f, 1e-4f);
}

TEST_F(RigidbodyTest, TransformWritesAreTakenOverBeforeTheNextStep) {
    make_ground();
    auto* box = make_box("Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    auto* rb = box->get_component<Rigidbody>();
    run_for(0.5);
    rb->set_velocity({2, 0, 0});
    box->transform()->set_position({10, 3, 0});
    box->transform()->set_rotation(math::euler(0, 90, 0));
    step(0.02);
    // The step starts from the written pose and adds 2 * 0.02 = 0.04 to x. The same step of
    // gravity lowers y by only about 0.004, which its tolerance allows for.
    EXPECT_NEAR(box->transform()->position().x, 10.04f, 1e-3f);  // moved on from the new place, speed kept
    EXPECT_NEAR(box->transform()->position().y, 3.0f, 0.01f);
    EXPECT_NEAR(box->transform()->euler_angles().y, 90.0f, 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    Physics::set_gravity({0, 0, 0});
    auto* pusher = make_box("Pusher", {0, 0, 0}, {1, 1, 1}, 1);
    auto* prb = pusher->get_component<Rigidbody>();
    prb->set_is_kinematic(true);
    auto* ball = make_box("Ball", {1.5f, 0, 0}, {1, 1, 1}, 1);
    for (int i = 0; i < 60; ++i) {
        // Each write moves the pusher 0.05 m per 0.02 s step, which is the 2.5 m/s checked below.
        // The last one uses i = 59 and ends at 2.95. Its front face starts 0.5 m from the other
        // box, so contact comes well before the loop ends.
        pusher->transform()->set_position({0.05f * static_cast<float>(i), 0, 0});
        step(0.02);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.95f, 1e-4f);  // never moved by physics
    EXPECT_GT(ball->transform()->position().x, 3.2f);               // pushed ahead
    EXPECT_NEAR(prb->velocity().x, 2.5f, 0.01f);                    // its speed from the moves
}

TEST_F(RigidbodyTest, FrozenAxesAndGravitySwitch) {
    make_ground();
    auto* a = make_box("A", {0, 5, 0}, {1, 1, 1}, 1);
    a->get_component<Rigidbody>()->set_constraints(FreezePositionY);
    auto* b = make_box("B", {3, 5, 0}, {1, 1, 1}, 1);
    b->get_component<Rigidbody>()->set_use_gravity(false);
    // A free body falls about 4.9 m in this second, so a constraint or gravity switch that did
    // nothing would show clearly.
    run_for(1.0);
    EXPECT_NEAR(a->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(b->transform()->position().y, 5.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysPutWhenMovedByItsTransform) {
    Physics::set_gravity({0, -9.81f, 0});
    auto* box = make_box("Box", {0, 5, 0}, {1, 1, 1}, 1);
    auto* rb = box->get_component<Rigidbody>();
    step(0.02);
    // Sleep must outlast the transform writes that follow. Were the body awake, gravity would pull
    // y below 5 and the exact comparison after the loop would fail.
    rb->sleep();
    for (int i = 0; i < 10; ++i) {
        box->transform()->set_position({static_cast<float>(i), 5, 0});
        step(0.02);
    }
    EXPECT_TRUE(rb->is_sleeping());
    EXPECT_EQ(box->transform()->position(), Vector3(9, 5, 0));
    rb->wake_up();
    run_for(0.2);
    // Once awake it falls about 0.5 * 9.81 * 0.2 * 0.2 = 0.2 m, to roughly 4.8.
    EXPECT_LT(box->transform()->position().y, 4.9f);
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameResults) {
    auto run = [this] {
        // Both runs begin with a new engine, so no state left by the first can influence the
        // second.
        restart_engine();
        make_ground();
        std::vector<GameObject*> boxes;
        // The centres are 1.1 m apart for boxes 1 m high, and the sideways offsets and growing
        // masses make the pile topple unevenly. That produces many contacts whose solving order
        // could show up in the result.
        for (int i = 0; i < 8; ++i)
            boxes.push_back(make_box("Box", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                             0.2f * static_cast<float>(i % 2)},
                                     {1, 1, 1}, 1 + static_cast<float>(i)));
        run_for(2.0);
        std::vector<float> out;
        for (auto* b : boxes) {
            Vector3 p = b->transform()->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    // The floats are compared exactly, with no tolerance, because even a rounding difference would
    // mean the runs had diverged.
    EXPECT_EQ(run(), run());
}

} // namespace

namespace {

class RigidbodyInputTest : public testing_support::EngineTest {};

TEST_F(RigidbodyInputTest, ValuesThatAreNotFiniteAreRefusedWithAnError) {
    using namespace engine;
    physics_test::make_ground();
    auto* box = physics_test::make_box("Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    auto* rb = box->get_component<Rigidbody>();
    run_for(0.5);
    float nan = std::numeric_limits<float>::quiet_NaN();
    rb->set_velocity({nan, 0, 0});
    rb->add_force({0, std::numeric_limits<float>::infinity(), 0});
    // Only x is bad here, yet y must also return to 0.5 instead of becoming 1: a pose is refused
    // as a whole, not component by component.
    box->transform()->set_position({nan, 1, 0});
    run_for(0.5);
    EXPECT_TRUE(math::is_finite(box->transform()->position()));
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_TRUE(math::is_finite(rb->velocity()));
    EXPECT_TRUE(log().has(LogLevel::Error, "A rigid body's velocity must be finite; the value was ignored"));
    EXPECT_TRUE(log().has(LogLevel::Error, "A rigid body's force must be finite; the value was ignored"));
    EXPECT_TRUE(
        log().has(LogLevel::Error, "A rigid body's transform was given a pose that is not finite; it was put back"));
}

} // namespace
