/*
 * Drops bodies onto a ground box and compares the contact callbacks that both sides hear. Recorder
 * components write the callbacks down while run_for() or step() advances the world, and the tests
 * read them afterwards. The last test looks at materials instead: how high a ball bounces and what
 * its material copies are called.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::make_ground;
using physics_test::Recorder;

class ContactTest : public testing_support::EngineTest {};

TEST_F(ContactTest, LandingGivesOneEnterWithContactsAndTheImpactSpeed) {
    auto* ground = make_ground();
    auto* ground_side = ground->add_component<Recorder>();
    auto* box = make_box("Box", {0, 3, 0}, {1, 1, 1}, 1);
    auto* rec = box->add_component<Recorder>();
    // The fall of 2.5 m takes about 0.7 s, which leaves more than a second of rest for the stay
    // callbacks counted below.
    run_for(2.0);
    ASSERT_EQ(rec->count("hit Ground"), 1);
    EXPECT_EQ(ground_side->count("hit Box"), 1);
    // This refers into the recorder's vector and holds only until another enter is recorded, so
    // the checks after the lift-off read the event strings instead.
    const Collision& c = rec->enters.front();
    // The ground has a collider but no rigid body, so the box's side gets null here while the
    // ground's side gets the box's body.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.collider, ground->get_component<BoxCollider>());
    ASSERT_GE(c.contact_count(), 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.15f);  // one step of 7 m/s goes 0.14 m deep
    EXPECT_EQ(c.contacts[0].this_collider, box->get_component<BoxCollider>());
    // Fallen 2.5 m: about 7 m/s, the ground's velocity minus the box's points up.
    EXPECT_NEAR(c.relative_velocity.y, std::sqrt(2 * 9.81f * 2.5f), 0.3f);
    const Collision& g = ground_side->enters.front();
    EXPECT_NEAR(g.relative_velocity.y, -c.relative_velocity.y, 1e-4f);
    EXPECT_NEAR(g.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(g.rigidbody, box->get_component<Rigidbody>());
    EXPECT_GT(rec->contact_stays, 10);
    // Lifted off: the contact ends on both sides.
    box->get_component<Rigidbody>()->set_velocity({0, 5, 0});
    run_for(0.3);
    EXPECT_EQ(rec->count("unhit Ground"), 1);
    EXPECT_EQ(ground_side->count("unhit Box"), 1);
}

TEST_F(ContactTest, ACompoundBodyHitsAsOne) {
    make_ground();
    auto* body = GameObject::create("Truck");
    body->transform()->set_position({0, 2, 0});
    body->add_component<Rigidbody>()->set_mass(100);
    auto* rec = body->add_component<Recorder>();
    // The parts have no body of their own; their boxes count towards the truck's body, hence one
    // hit for both.
    for (float x : {-1.0f, 1.0f}) {
        auto* part = GameObject::create("Part", body->transform());
        part->transform()->set_local_position({x, 0, 0});
        part->add_component<BoxCollider>();
    }
    run_for(2.0);
    EXPECT_EQ(rec->count("hit Ground"), 1);
    ASSERT_FALSE(rec->enters.empty());
    EXPECT_GE(rec->enters.front().contact_count(), 2);
    // Each contact names the child box it is on.
    std::set<const Collider*> own;
    for (const auto& cp : rec->enters.front().contacts) own.insert(cp.this_collider);
    EXPECT_EQ(own.size(), 2u);
}

TEST_F(ContactTest, DestroyingATouchingBodyEndsTheContactOnTheOtherSide) {
    auto* ground = make_ground();
    auto* ground_side = ground->add_component<Recorder>();
    // Half the height is 0.5, so the box starts out just touching the ground.
    auto* box = make_box("Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    run_for(0.5);
    ASSERT_EQ(ground_side->count("hit Box"), 1);
    destroy(box);
    step();
    // The callback still gets the destroyed object's name, or the entry would read differently.
    EXPECT_EQ(ground_side->count("unhit Box"), 1);
}

TEST_F(ContactTest, MaterialsSetBounceAndTheirInstancesAreNamed) {
    make_ground();
    auto bouncy = std::make_shared<PhysicMaterial>("Rubber");
    bouncy->bounciness = 1.0f;
    // Maximum takes the larger of the two values, so the ground's own material cannot damp the
    // bounce.
    bouncy->bounce_combine = PhysicMaterialCombine::Maximum;
    auto* ball = GameObject::create("Ball");
    ball->transform()->set_position({0, 3, 0});
    ball->add_component<Rigidbody>();
    auto* sphere = ball->add_component<SphereCollider>();
    sphere->set_shared_material(bouncy);
    float top_after_bounce = 0;
    // Contact comes at about 0.7 s, so the ball is already rising when the loop starts, and the
    // start height of 3 stays out of the maximum.
    run_for(0.9);  // falls 2.5 m, bounces
    for (int i = 0; i < 60; ++i) {
        step();
        top_after_bounce = std::max(top_after_bounce, ball->transform()->position().y);
    }
    EXPECT_GT(top_after_bounce, 1.5f);
    // material() hands out a renamed copy; the shared material keeps its name even after that
    // call.
    EXPECT_EQ(sphere->material()->name(), "Rubber (Instance)");
    EXPECT_EQ(sphere->shared_material()->name(), "Rubber");
    auto* plain = make_box("Plain", {5, 5, 5}, {1, 1, 1});
    EXPECT_EQ(plain->get_component<BoxCollider>()->material()->name(), "Default (Instance)");
}

} // namespace
