// The road-point follower: it turns towards its point at a capped rate, takes
// the chain's points in turn, drives on along its heading when the chain ends
// or its point is destroyed, and follows the linked points of road tiles laid
// out by the road-tile builder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "support/EngineTest.h"
#include "world/scenery/RoadMapCreator.h"
#include "world/scenery/RoadPoint.h"
#include "world/traffic/AICar.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

float Heading(const AICar* car) { return car->transform()->euler_angles().y; }

class AICarTest : public testing_support::EngineTest {
protected:
    AICarTest() {
        GameObject* ground = GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({1000, 1, 1000});
    }

    // A 2 x 1.4 x 4 car standing on the ground at `at`, facing `yaw` degrees (0 = +z); only
    // the follower turns its body.
    AICar* Car(const Vector3& at, float yaw) {
        GameObject* go = GameObject::create("AICar");
        go->transform()->set_position(at + Vector3(0, 0.7f, 0));
        go->transform()->set_rotation(engine::math::euler(0, yaw, 0));
        auto* body = go->add_component<engine::Rigidbody>();
        body->set_mass(1000);
        body->set_constraints(engine::FreezeRotation);
        go->add_component<engine::BoxCollider>()->set_size({2, 1.4f, 4});
        return go->add_component<AICar>();
    }

    // A road point; a switched-off link stays in the level, a live one removes itself when play
    // starts. A link with a (kinematic) body meets the static links it touches.
    static RoadPoint* Point(const Vector3& at, RoadPoint* next = nullptr, bool live = false,
                            engine::Transform* parent = nullptr, bool body = false) {
        GameObject* go = GameObject::create("RoadPoint", parent);
        go->transform()->set_local_position(at);
        if (body) go->add_component<engine::Rigidbody>()->set_is_kinematic(true);
        auto* trigger = go->add_component<engine::SphereCollider>();
        trigger->set_is_trigger(true);
        trigger->set_radius(1.5f);
        auto* p = go->add_component<RoadPoint>();
        p->set_enabled(live);
        p->next = next;
        return p;
    }

    // Steps frames until the car's point changes; notes where each point was reached.
    struct Run {
        std::vector<Vector3> reached;
        float most_turn = 0;  // the largest heading change in one frame
        bool ended = false;   // the chain ran out
    };
    Run Follow(AICar* car, int frames) {
        Run run;
        for (int i = 0; i < frames && !run.ended; ++i) {
            RoadPoint* before = car->point.get();
            const Vector3 at = before ? before->transform()->position() : Vector3(0, 0, 0);
            const float heading = Heading(car);
            step();
            run.most_turn = std::max(run.most_turn, std::abs(engine::math::delta_angle(heading, Heading(car))));
            if (car->point.get() != before) {
                run.reached.push_back(at);
                run.ended = !car->point;
            }
        }
        return run;
    }

    // Over one second: the heading does not change and the car drives along it at 10.
    void ExpectDrivesStraightOn(AICar* car, const std::string& what) {
        step();
        const float heading = Heading(car);
        const Vector3 from = car->transform()->position();
        run_for(1.0);
        EXPECT_NEAR(engine::math::delta_angle(heading, Heading(car)), 0, 0.5f) << what;
        Vector3 moved = car->transform()->position() - from;
        moved.y = 0;
        EXPECT_NEAR(engine::math::magnitude(moved), 10, 0.5f) << what;
        EXPECT_GT(glm::dot(engine::math::normalized(moved), car->transform()->forward()), 0.99f) << what;
    }
};

TEST_F(AICarTest, ItTakesEachPointOfTheChainInTurnTurningAtMostAHundredDegreesASecond) {
    RoadPoint* c = Point({20, 0, 80});
    RoadPoint* b = Point({20, 0, 40}, c);
    RoadPoint* a = Point({0, 0, 20}, b);
    AICar* car = Car({0, 0, 0}, 90);  // facing east, its first point lies north
    car->point = a;

    // The first frames turn it by the full rate towards the north.
    step();
    const float first = Heading(car);
    EXPECT_NEAR(engine::math::delta_angle(90, first), -100 * kDt, 0.05f);
    EXPECT_NEAR(car->saveangle.x, 0, 1e-4f);
    EXPECT_NEAR(car->saveangle.z, 0, 1e-4f);

    const Run run = Follow(car, 20 * 60);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.reached.size(), 3u);
    EXPECT_EQ(run.reached[0], Vector3(0, 0, 20));
    EXPECT_EQ(run.reached[1], Vector3(20, 0, 40));
    EXPECT_EQ(run.reached[2], Vector3(20, 0, 80));
    EXPECT_LE(run.most_turn, 100 * kDt + 0.05f);
    EXPECT_NEAR(engine::math::distance(car->transform()->position() * Vector3(1, 0, 1), Vector3(20, 0, 80)), 0, 3);

    // The chain has ended: the car no longer steers and drives on.
    ExpectDrivesStraightOn(car, "after the last point");
}

TEST_F(AICarTest, AFollowerWhosePointIsDestroyedDrivesOnAlongItsHeading) {
    struct Case {
        const char* what;
        bool live;  // a live link removes itself when play starts
    };
    for (const Case& c : {Case{"a link removed at play start", true}, Case{"a point destroyed while turning", false}}) {
        RoadPoint* p = Point({-40, 0, 0}, nullptr, c.live);
        AICar* car = Car({0, 0, 0}, 0);
        car->point = p;
        step();
        if (!c.live) {
            run_for(0.3);
            engine::destroy(p->game_object());
        }
        step();
        EXPECT_FALSE(car->point) << c.what;
        EXPECT_LT(Heading(car), 360) << c.what;  // it turned west a little before the point went
        EXPECT_GT(Heading(car), 270) << c.what;
        ExpectDrivesStraightOn(car, c.what);
        engine::destroy(car->game_object());
        step();
    }
}

TEST_F(AICarTest, WithoutARigidBodyItStillSteersButNothingMovesIt) {
    AICar* car = Car({0, 0, 0}, 0);
    engine::destroy_immediate(car->get_component<engine::Rigidbody>());
    car->point = Point({30, 0, 30});
    const Vector3 from = car->transform()->position();
    run_for(0.5);
    EXPECT_NEAR(Heading(car), 45, 0.5f);
    EXPECT_EQ(car->transform()->position(), from);
}

TEST_F(AICarTest, EachPhysicsStepDrivesItForwardAtTenAndPressesItDownHarderThanGravity) {
    AICar* car = Car({0, 50, 0}, 90);  // in the air: nothing holds it up
    engine::Physics::set_gravity({0, -9.81f, 0});
    run_for(0.1);
    const Vector3 v = car->get_component<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 10, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
    // Set afresh each step, then gravity and 10000 N on 1000 kg act for one step.
    EXPECT_NEAR(v.y, -(9.81f + 10.0f) * engine::Time::fixed_delta_time(), 1e-3f);
}

// Road tiles laid out by the builder: each tile carries a chain of links from
// its entry edge to its exit edge; where one tile's exit meets the next tile's
// entry the two links merge, so the car runs through the whole level.
class AICarRoadTileTest : public AICarTest {
protected:
    static constexpr float kEdge = 64;  // links lie 1 inside each tile edge: neighbours' links touch

    AICarRoadTileTest() {
        // Straights run from south to north in their own frame, corners from south to east.
        for (const char* name : {"Straight", "Corner", "Start", "End"}) {
            const bool corner = std::string(name) == "Corner";
            engine().resources().register_template(name, [corner](GameObject& root) {
                GameObject* ground = GameObject::create("Ground", root.transform());
                ground->transform()->set_local_position({0, -0.5f, 0});
                ground->add_component<engine::BoxCollider>()->set_size({130, 1, 130});
                RoadPoint* out = Point(corner ? Vector3(kEdge, 0, 0) : Vector3(0, 0, kEdge), nullptr, false,
                                       root.transform());
                RoadPoint* mid = Point({0, 0, 0}, out, false, root.transform());
                Point({0, 0, -kEdge}, mid, false, root.transform(), true)->game_object()->set_name("In");
            });
        }
    }
};

TEST_F(AICarRoadTileTest, ItFollowsTheLinkedPointsOfTheTilesThroughTheCorner) {
    GameObject* go = GameObject::create("RoadLevel");
    go->set_active(false);
    auto* level = go->add_component<RoadMapCreator>();
    for (const char* name : {"Straight", "Corner"}) level->maps.emplace_back(engine().resources().load_template(name));
    level->startMap = engine().resources().load_template("Start");
    level->endMap = engine().resources().load_template("End");
    level->mapsName = {"Straight", "Corner", "Straight"};
    level->mapsPosition = {{0, 0, 130}, {0, 0, 260}, {130, 0, 260}};
    level->mapsAnlge = {{0, 0, 0}, {0, 0, 0}, {0, 90, 0}};
    level->endMapPosition = {260, 0, 260};
    level->endMapAngle = {0, 90, 0};
    go->set_active(true);
    step();  // the tiles are laid and their touching links merge
    step();

    GameObject* start = nullptr;
    for (engine::Transform* t : level->transform()->children())
        if (t->game_object()->name() == "Start(Clone)") start = t->game_object();
    ASSERT_NE(start, nullptr);
    engine::Transform* in = start->transform()->find("In");
    ASSERT_NE(in, nullptr);
    AICar* car = Car(in->position(), 0);
    car->point = in->game_object()->get_component<RoadPoint>();

    const Run run = Follow(car, 80 * 60);
    ASSERT_TRUE(run.ended);
    // Entry, middle and exit of the start tile, then middle and exit of every further tile.
    const std::vector<Vector3> expected = {{0, 0, -64},  {0, 0, 0},    {0, 0, 64},   {0, 0, 130},  {0, 0, 194},
                                           {0, 0, 260},  {64, 0, 260}, {130, 0, 260}, {194, 0, 260}, {260, 0, 260},
                                           {324, 0, 260}};
    ASSERT_EQ(run.reached.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(engine::math::distance(run.reached[i], expected[i]), 0, 1e-3f) << "point " << i;
    EXPECT_LE(run.most_turn, 100 * kDt + 0.05f);
}

} // namespace
