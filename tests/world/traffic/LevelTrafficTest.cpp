// The game's own content: the city's lanes on its road graph, and the level
// rule's side of the traffic (the switch at the start, the stored road pose,
// the reset onto the road).

#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/CityScene.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/pedestrians/NpcPerson.h"
#include "world/traffic/EasyTrafficSystem.h"
#include "world/traffic/NpcCar.h"
#include "world/traffic/TrafficInfoPoint.h"

namespace {

using engine::Vector3;

class LevelTrafficTest : public testing_support::EngineTest {
protected:
    // The content is registered before the car is chosen and the city check runs. Three frames
    // then pass, so a test body starts on a city that has already been stepped.
    LevelTrafficTest() {
        content::register_content(engine());
        Main::Sington()->GetUserData()->set_nowcar("car1");
        ModeInfo::GetSington();
        CityScene::CityCheck();
        run_frames(3);
    }
    // Loads the level scene and runs two frames before reading the rule's singleton. The result is
    // null when no rule came up, so callers assert on it before they use it.
    CarParkGameRule* EnterLevel() {
        engine().scenes().load_scene("ingame");
        step();
        step();
        return CarParkGameRule::single.get();
    }
    static Vector3 Stored() { return ModeInfo::GetSington()->oldCarPosition(); }
};

TEST_F(LevelTrafficTest, EveryRoadOfTheCityIsALaneOfWaypointsEndingInASpawnWaypointThatLeadsOn) {
    std::vector<engine::Spline*> roads;
    // A search from position 0 backwards can match at the start alone, so this is a prefix test:
    // "TrafficRoad_12" counts and "Old_TrafficRoad_12" does not.
    for (engine::Spline* s : engine::find_objects_of_type<engine::Spline>())
        if (s->game_object()->name().rfind("TrafficRoad_", 0) == 0) roads.push_back(s);
    ASSERT_GT(roads.size(), 50u);
    int outs = 0, ins = 0;
    for (TrafficInfoPoint* p : engine::find_objects_of_type<TrafficInfoPoint>()) {
        // A waypoint with isIn set has to name its successor. One without it ends a lane, so it
        // has to allow spawning and hold at least one branch to go on by.
        if (p->isIn) {
            ++ins;
            EXPECT_TRUE(p->nextTrafficPoint);
            continue;
        }
        ++outs;
        EXPECT_TRUE(p->canCreat);
        EXPECT_FALSE(p->connnetPoints.empty()) << p->transform()->position().x << " " << p->transform()->position().z;
    }
    // The ends and the road splines are found by separate searches, so a road without an end point
    // or a stray end point breaks the equality.
    EXPECT_EQ(outs, static_cast<int>(roads.size()));
    EXPECT_GE(ins, outs);
    // Pedestrians on the pavements, walking and standing.
    int walking = 0, standing = 0;
    for (NpcPerson* p : engine::find_objects_of_type<NpcPerson>(true)) (p->isStatic ? standing : walking)++;
    EXPECT_GT(walking, 10);
    EXPECT_GT(standing, 10);
}

TEST_F(LevelTrafficTest, SpawningIsOffWhileALevelStartsAndOnThreeSecondsLater) {
    CarParkGameRule* rule = EnterLevel();
    ASSERT_TRUE(rule);
    ASSERT_TRUE(rule->trafficSystem);
    EXPECT_EQ(rule->trafficSystem.get(), EasyTrafficSystem::single.get());
    EXPECT_FALSE(rule->trafficSystem->canUse);
    rule->trafficSystem->maxNpc = 0;  // nothing on the road for this test
    // The two waits bracket the switch: still off after 2.9 s, on by 3.1 s.
    run_for(2.9);
    EXPECT_FALSE(rule->trafficSystem->canUse);
    run_for(0.2);
    EXPECT_TRUE(rule->trafficSystem->canUse);
}

TEST_F(LevelTrafficTest, TheStoredRoadPoseIsWhatTheTrafficRecordedAndNothingBeforeItRecordedOne) {
    // A known pose is stored before the level starts, and the traffic's own record is zeroed
    // below. StorePosition must then keep 7,0,9 and not overwrite it with the origin.
    ModeInfo::GetSington()->StoreCarPosition(7, 0, 9, 0, 45, 0);
    CarParkGameRule* rule = EnterLevel();
    ASSERT_TRUE(rule && rule->trafficSystem);
    rule->trafficSystem->oldCarPosition = {};
    rule->trafficSystem->oldCarAngle = {};
    rule->StorePosition();
    EXPECT_EQ(Stored(), Vector3(7, 0, 9));  // the origin is no road pose
    rule->trafficSystem->FreashPoint({12, 0, -40}, {0, 90, 0});
    rule->OnMenu();
    EXPECT_EQ(Stored(), Vector3(12, 0, -40));
    EXPECT_EQ(ModeInfo::GetSington()->oldCarAngle(), Vector3(0, 90, 0));
    run_for(3.0);

    // Both ways of leaving a level are called through member pointers, each on a newly entered
    // level with a newly recorded pose.
    for (auto leave : {&CarParkGameRule::OnReset, &CarParkGameRule::OnNextLevel}) {
        CarParkGameRule* again = EnterLevel();
        ASSERT_TRUE(again && again->trafficSystem);
        again->trafficSystem->FreashPoint({-20, 0, 3}, {0, 180, 0});
        (again->*leave)();
        EXPECT_EQ(Stored(), Vector3(-20, 0, 3));
        // Clears the stored pose, so the second pass cannot succeed on the value the first one
        // left behind.
        ModeInfo::GetSington()->StoreCarPosition(0, 0, 0, 0, 0, 0);
        run_for(3.0);
    }
}

TEST_F(LevelTrafficTest, TheResetPutsTheBusBackOnTheNearestLaneFacingAlongIt) {
    CarParkGameRule* rule = EnterLevel();
    ASSERT_TRUE(rule && rule->userCar && rule->trafficSystem);
    rule->trafficSystem->maxNpc = 0;
    run_for(3.0);
    engine::Transform* bus = rule->userCar->transform();
    auto* body = rule->userCar->get_component<engine::Rigidbody>();
    struct Case {
        const char* name;
        Vector3 pose, angles;
    };
    // A recorded pose on a waypoint, one inside a block of buildings and none at all.
    TrafficInfoPoint* point = nullptr;
    // Keeps the first waypoint that has a successor; the heading check below needs a next point to
    // aim at.
    for (TrafficInfoPoint* p : engine::find_objects_of_type<TrafficInfoPoint>())
        if (p->nextTrafficPoint && !point) point = p;
    ASSERT_TRUE(point);
    const Vector3 on_lane = point->transform()->position();
    const Case cases[] = {{"on a lane", on_lane, point->transform()->euler_angles()},
                          {"inside a block", {-260, 0, -260}, {0, 30, 0}},
                          {"nothing recorded", {0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts far from the recorded pose, above the ground and moving, so the reset
        // has to change the place, the height and the speed to pass.
        bus->set_position({-280, 5, -280});
        body->set_velocity({3, 0, 4});
        rule->userCar->speed = 40;
        rule->trafficSystem->FreashPoint(c.pose, c.angles);
        rule->OnResetPosition();
        const Vector3 at = bus->position();
        EXPECT_EQ(rule->userCar->speed, 0.0f);
        EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
        EXPECT_NEAR(at.y, rule->carInitUpOffset, 1e-3f);
        // On a waypoint with a next one, heading along the lane.
        TrafficInfoPoint* under = nullptr;
        // Finds the waypoint the bus now stands on. The bus's own height is left out and 0 put in
        // its place, because the reset lifts the bus by carInitUpOffset.
        for (TrafficInfoPoint* p : engine::find_objects_of_type<TrafficInfoPoint>())
            if (p->nextTrafficPoint && engine::math::distance(p->transform()->position(), {at.x, 0, at.z}) < 1e-3f)
                under = p;
        ASSERT_TRUE(under) << at.x << " " << at.z;
        Vector3 along = under->nextTrafficPoint->transform()->position() - under->transform()->position();
        along.y = 0;
        // The heading may run along the lane or against it: 0.4 and 179.6 degrees both pass, 90
        // does not.
        const float heading = std::abs(engine::math::angle(bus->forward(), engine::math::normalized(along)));
        EXPECT_TRUE(heading < 1.0f || heading > 179.0f) << heading;
        if (std::string(c.name) == "on a lane") EXPECT_NEAR(engine::math::distance({at.x, 0, at.z}, on_lane), 0.0f, 1e-3f);
    }
    // Without a traffic system the button does nothing.
    rule->trafficSystem = nullptr;
    bus->set_position({1, 2, 3});
    rule->OnResetPosition();
    EXPECT_EQ(bus->position(), Vector3(1, 2, 3));
}

} // namespace
