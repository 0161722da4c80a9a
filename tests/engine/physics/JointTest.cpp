#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::make_ground;

class JointTest : public testing_support::EngineTest {};

TEST_F(JointTest, FixedJointKeepsTwoBodiesTogether) {
    make_ground();
    auto* a = make_box("A", {0, 3, 0}, {1, 1, 1}, 1);
    auto* b = make_box("B", {1.5f, 3.5f, 0}, {1, 1, 1}, 5);
    a->add_component<FixedJoint>()->set_connected_body(b->get_component<Rigidbody>());
    // Pushed on one side only, both go together.
    a->get_component<Rigidbody>()->add_force({0, 0, 30}, ForceMode::Impulse);
    run_for(3.0);
    Vector3 d = b->transform()->position() - a->transform()->position();
    EXPECT_NEAR(math::magnitude(d), std::sqrt(1.5f * 1.5f + 0.25f), 0.02f);
    EXPECT_LT(math::angle(a->transform()->rotation(), b->transform()->rotation()), 1.0f);
    EXPECT_GT(b->transform()->position().z, 1.0f);
    EXPECT_LT(a->transform()->position().y, 1.0f);  // they fell together onto the ground
}

TEST_F(JointTest, HingeTurnsAboutItsAxisOnlyAndWithinItsLimits) {
    // A door hanging from the world by a hinge along z at its top edge.
    auto* door = make_box("Door", {0, 4, 0}, {0.2f, 2, 1}, 10);
    auto* hinge = door->add_component<HingeJoint>();
    hinge->set_anchor({0, 1, 0});
    hinge->set_axis({0, 0, 1});
    hinge->set_use_limits(true);
    hinge->set_limits({-30, 30});
    step(0.02);
    door->get_component<Rigidbody>()->add_force_at_position({50, 0, 0}, {0, 3, 0.5f}, ForceMode::Impulse);
    float widest = 0;
    for (int i = 0; i < 150; ++i) {
        step(0.02);
        Vector3 top = door->transform()->transform_point({0, 1, 0});
        ASSERT_NEAR(top.y, 5.0f, 0.05f);
        ASSERT_NEAR(top.x, 0.0f, 0.05f);
        ASSERT_NEAR(door->transform()->position().z, 0.0f, 0.01f);
        widest = std::max(widest, math::angle(door->transform()->up(), math::kUp));
    }
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 33.0f);
}

TEST_F(JointTest, CharacterJointHitchesAndUnhitchesAtRunTime) {
    make_ground();
    // A kinematic truck driving along z, with its hitch point 2 m behind its centre.
    auto* truck = make_box("Truck", {0, 1, 0}, {2, 1, 4}, 1000);
    auto* truck_body = truck->get_component<Rigidbody>();
    truck_body->set_is_kinematic(true);
    auto* connect = GameObject::create("Connect", truck->transform());
    connect->transform()->set_local_position({0, 0, -2.5f});
    // The load: held kinematic until hitched.
    auto* load = make_box("Load", {5, 1.2f, -8}, {1.8f, 1, 3}, 200);
    auto* load_body = load->get_component<Rigidbody>();
    load_body->set_is_kinematic(true);
    auto* joint = load->add_component<CharacterJoint>();
    joint->set_anchor({0, 0, 1.5f});
    joint->set_axis({0, 0, 1});
    run_for(0.2);
    // Hitch: the load's front to the hitch point, joined to the truck, let go.
    load->transform()->set_position(connect->transform()->position() - Vector3(0, 0, 1.5f));
    joint->set_connected_body(truck_body);
    load_body->set_is_kinematic(false);
    for (int i = 0; i < 150; ++i) {
        truck->transform()->set_position(truck->transform()->position() + Vector3(0, 0, 0.04f));
        step(0.02);
    }
    Vector3 hitch = connect->transform()->position();
    Vector3 front = load->transform()->transform_point({0, 0, 1.5f});
    EXPECT_NEAR(math::distance(hitch, front), 0.0f, 0.05f);
    EXPECT_GT(load->transform()->position().z, 2.0f);  // pulled along
    // Unhitch: no connected body, kinematic again; the load stays where it is.
    joint->set_connected_body(nullptr);
    load_body->set_is_kinematic(true);
    Vector3 left_at = load->transform()->position();
    for (int i = 0; i < 50; ++i) {
        truck->transform()->set_position(truck->transform()->position() + Vector3(0, 0, 0.04f));
        step(0.02);
    }
    EXPECT_LT(math::distance(load->transform()->position(), left_at), 1e-4f);
}

TEST_F(JointTest, LosingTheConnectedBodyHoldsTheJointWhereItIs) {
    Physics::set_gravity({0, -9.81f, 0});
    auto* a = make_box("A", {0, 3, 0}, {1, 1, 1}, 1);
    auto* b = make_box("B", {2, 3, 0}, {1, 1, 1}, 1);
    b->get_component<Rigidbody>()->set_is_kinematic(true);
    a->add_component<FixedJoint>()->set_connected_body(b->get_component<Rigidbody>());
    run_for(0.5);
    EXPECT_NEAR(a->transform()->position().y, 3.0f, 0.02f);  // hangs on the kinematic body
    destroy(b);
    run_for(0.5);
    EXPECT_NEAR(a->transform()->position().y, 3.0f, 0.05f);  // now held by the world there
    EXPECT_EQ(a->get_component<FixedJoint>()->connected_body(), nullptr);
}

TEST_F(JointTest, JointWithoutABodyIsReported) {
    auto* go = GameObject::create("Loose");
    go->add_component<CharacterJoint>();
    step(0.02);
    EXPECT_TRUE(log().has(LogLevel::Error, "A joint needs a rigid body on its own object"));
}

} // namespace
