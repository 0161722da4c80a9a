/*
 * Moves a capsule-shaped walker over a ground box and checks where it ends up in the open, along a
 * wall and against a loose crate. The fixture builds ground and walker; walk() then does one move
 * and one engine step per frame, carrying the fall speed from frame to frame.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::make_ground;

class CharacterControllerTest : public testing_support::EngineTest {
protected:
    CharacterControllerTest() {
        make_ground();
        walker = GameObject::create("Walker");
        // The capsule is 2 high about its centre, so it starts 0.2 above the ground and stands at
        // y = 1.
        walker->transform()->set_position({0, 1.2f, 0});
        cc = walker->add_component<CharacterController>();
        cc->set_radius(0.4f);
        cc->set_height(2.0f);
        cc->set_center({0, 0, 0});
    }
    // Walks with gravity building up like a simple player script.
    void walk(const Vector3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // On the ground a steady -1 keeps pressing the walker down; in the air 20 / 60 = 0.33
            // is lost each frame.
            fall_speed = cc->is_grounded() ? -1.0f : fall_speed - 20.0f / 60.0f;
            cc->move((velocity + Vector3(0, fall_speed, 0)) / 60.0f);
            step();
        }
    }
    GameObject* walker = nullptr;
    CharacterController* cc = nullptr;
    float fall_speed = 0;
};

TEST_F(CharacterControllerTest, WalksOnTheGround) {
    walk({0, 0, 3}, 120);
    EXPECT_TRUE(cc->is_grounded());
    EXPECT_NEAR(walker->transform()->position().y, 1.0f, 0.1f);  // standing on the ground
    // 120 frames of 3 / 60 = 0.05 make 6.
    EXPECT_NEAR(walker->transform()->position().z, 6.0f, 0.2f);
    EXPECT_NEAR(cc->velocity().z, 3.0f, 0.1f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndIsStoppedByIt) {
    make_box("Wall", {2, 1, 0}, {1, 4, 40});
    walk({3, 0, 3}, 120);
    Vector3 p = walker->transform()->position();
    // The face at 1.5 less the radius of 0.4 gives about 1.1.
    EXPECT_LT(p.x, 1.5f - 0.35f);  // held off by the wall (its face at x = 1.5)
    EXPECT_GT(p.x, 0.9f);
    EXPECT_GT(p.z, 5.0f);          // but still walked along it
    EXPECT_TRUE(cc->collision_flags() & CollidedSides);
}

TEST_F(CharacterControllerTest, PushesNothingAndIsPushedByNothing) {
    auto* crate = make_box("Crate", {0, 0.5f, 3}, {1, 1, 1}, 1);
    walk({0, 0, 3}, 90);
    // The crate's near face is at 2.5; unhindered, 90 frames would reach 4.5.
    EXPECT_LT(walker->transform()->position().z, 3.0f - 0.5f - 0.35f);
    EXPECT_NEAR(crate->transform()->position().z, 3.0f, 0.05f);
}

} // namespace
