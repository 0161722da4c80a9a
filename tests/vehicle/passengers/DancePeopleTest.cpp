/*
 * Moves one passenger along points on the x axis and checks where it stands, how fast it goes and
 * which animation state it ends in. The fixture builds the floor and the passenger; the walk tests
 * lay out points with `line`, hand them to `WalkToTarget` and let simulated time run before they
 * read the passenger's fields. The last two tests start no walk and put their questions about
 * distance, time and ground height directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "support/EngineTest.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/SetGroundPosition.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using WS = DancePeople::WalkingState;
using Points = std::vector<engine::Ref<engine::Transform>>;

// A passenger with the game's animation states at the origin facing +x, and
// points laid out by the tests; no ground (its height is kept by the ground
// search answering the search's lower end, so the tests use a floor).
class DancePeopleTest : public testing_support::EngineTest {
protected:
    DancePeopleTest() {
        // The box is 1 thick and centred at -0.5, so its top is at y 0, the height of the points
        // and of a settled passenger.
        GameObject* floor = GameObject::create("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->add_component<engine::BoxCollider>()->set_size({200, 1, 200});
        GameObject* go = GameObject::create("Passenger");
        go->add_component<engine::Animator>()->set_layers(
            {{"Base", {"IdleStand", "IdleWalk", "VehicleHit", "Seated", "UphillWalk", "HandUp", "dance"}}});
        p = go->add_component<DancePeople>();
        p->groundLayer = 1;
        go->transform()->set_euler_angles({0, 90, 0});
        step();
    }
    // Points keep the order of `xs` and differ in x alone, so path lengths are plain differences
    // of x.
    Points line(std::vector<float> xs) {
        Points out;
        for (float x : xs) {
            GameObject* point = GameObject::create("P" + std::to_string(out.size()));
            point->transform()->set_position({x, 0, 0});
            out.emplace_back(point->transform());
        }
        return out;
    }
    engine::Animator* anim() { return p->get_component<engine::Animator>(); }
    DancePeople* p = nullptr;
};

TEST_F(DancePeopleTest, StartingAWalkPlacesThePassengerBySkipCount) {
    struct Case {
        int skip;
        float placedX;  // nan: not moved
        std::size_t left;
    };
    // The passenger is put on point number `skip`, counted from 1, and the points before it are
    // dropped: 3 places it at x 4 and leaves 4, 6 and 8. Zero acts like 1, and 9 is held to the
    // last point. With -1 it stays at its starting x of -1 and keeps the whole path.
    const Case cases[] = {{0, 0, 5}, {1, 0, 5}, {3, 4, 3}, {9, 8, 1}, {-1, -1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        p->transform()->set_position({-1, 0, 0});
        Points points = line({0, 2, 4, 6, 8});
        p->WalkToTarget(points, WS::GetOn, 100, c.skip);
        EXPECT_FLOAT_EQ(p->transform()->position().x, c.placedX);
        EXPECT_EQ(p->walkPoints.size(), c.left);
        EXPECT_EQ(p->nowPoint, 0);
        EXPECT_FALSE(p->walkToTarget);  // held by its delay
    }
}

TEST_F(DancePeopleTest, WalksAtItsScaledSpeedAfterItsDelayAndSettlesAtTheEnd) {
    p->set_SpeedScale(1.2f);
    p->WalkToTarget(line({1, 11}), WS::GetOff, 1.2f, -1);
    // After 0.9 s only 1.08 of the delay is used up, so it still stands; at 1.1 s it would be
    // 1.32, and it walks.
    run_for(0.9);  // 1.2 s of delay run 1.2 times faster
    EXPECT_EQ(p->nowPoint, 0);
    EXPECT_NEAR(p->transform()->position().x, 0.0f, 0.01f);
    run_for(0.2);
    EXPECT_TRUE(p->CheckAnimatorState("IdleWalk"));
    const float x0 = p->transform()->position().x;
    run_for(2.0);
    // Unscaled speed is 1 unit a second, so 2 s at scale 1.2 give 2.4.
    EXPECT_NEAR(p->transform()->position().x - x0, 2.4f, 0.1f);
    run_for(10.0);
    EXPECT_EQ(p->walkingState, WS::None);
    EXPECT_EQ(p->preWalkingState, WS::GetOff);
    EXPECT_TRUE(p->CheckAnimatorState("IdleStand"));
    EXPECT_NEAR(p->transform()->position().x, 11.0f, 0.05f);
    EXPECT_NEAR(p->transform()->position().y, 0.0f, 0.01f);

    p->set_SpeedScale(-1);
    EXPECT_EQ(p->SpeedScale(), 0.0f);
}

TEST_F(DancePeopleTest, APointDestroyedOnTheWayIsPassedOver) {
    Points points = line({3, 6, 9});
    p->WalkToTarget(points, WS::GetOn, 0, -1);
    run_for(1.0);
    // The passenger is still short of the first point here, so the destroyed one lies ahead of it.
    engine::destroy(points[1]->game_object());
    run_for(12.0);
    EXPECT_EQ(p->walkingState, WS::None);
    EXPECT_NEAR(p->transform()->position().x, 9.0f, 0.6f);

    // Every point gone: the walk ends where it is.
    Points gone = line({20, 30});
    p->WalkToTarget(gone, WS::GetOff, 0, -1);
    step();
    for (auto& t : gone) engine::destroy(t->game_object());
    run_for(0.5);
    EXPECT_EQ(p->walkingState, WS::None);
    EXPECT_LT(p->transform()->position().x, 11.0f);
}

TEST_F(DancePeopleTest, PathDistanceAndWalkTime) {
    Points points = line({0, 2, 4, 6});
    p->walkPoints = points;
    p->nowPoint = 2;
    p->transform()->set_position({3, 0, 0});
    // From x 3 the way leads over the current point at 4 and on to 6: 1 + 2 = 3. The point at 2
    // comes before the current one, so its distance is negative.
    EXPECT_FLOAT_EQ(p->GetDistanceOffset(points[3].get()), 3.0f);
    EXPECT_FLOAT_EQ(p->GetDistanceOffset(points[1].get()), -1.0f);
    p->walkForwardSpeed = 2;
    // At speed 2 the 6 units of path take 3 s. A starting transform adds its distance to the first
    // point, even one lying behind: (3 + 6) / 2 = 4.5 s.
    EXPECT_FLOAT_EQ(p->CaculateWalkTime(points, nullptr), 3.0f);
    EXPECT_FLOAT_EQ(p->CaculateWalkTime(points, p->transform()), 4.5f);
}

TEST_F(DancePeopleTest, GroundSearchCountsSolidsAndTriggersNamedGround) {
    GameObject* floor = GameObject::create("Slab");
    floor->transform()->set_position({50, 9.0f, 0});
    floor->add_component<engine::BoxCollider>()->set_size({4, 1, 4});  // top at 9.5
    GameObject* zone = GameObject::create("StepGround");
    zone->transform()->set_position({50, 10.1f, 0});
    auto* box = zone->add_component<engine::BoxCollider>();
    box->set_size({4, 0.2f, 4});  // top at 10.2
    box->set_is_trigger(true);
    step();
    const Vector3 source(50, 10, 0);
    // The higher top wins while the trigger counts as ground, although it lies above the source.
    // Renamed, the trigger is ignored and the solid slab below answers.
    EXPECT_NEAR(SetGroundPosition::GetGroundPosition(1, source, 1).y, 10.2f, 0.01f);
    zone->set_name("Step");
    EXPECT_NEAR(SetGroundPosition::GetGroundPosition(1, source, 1).y, 9.5f, 0.01f);
    // The fixture's floor extends under x 80 too, but its top at 0 is out of reach, so the lower
    // end, 10 - 1, comes back.
    EXPECT_NEAR(SetGroundPosition::GetGroundPosition(1, {80, 10, 0}, 1).y, 9.0f, 0.01f);
    EXPECT_NEAR(SetGroundPosition::GetGroundPosition(0, source, 1).y, 9.0f, 0.01f);  // no layer searched
}

} // namespace
