/*
 * Exercises the traffic system on small hand-built roads: waypoints spawn cars when the player
 * vehicle's sphere reaches them, chains of waypoints are linked, and lane poses are recorded or
 * looked up. Some tests move the vehicle and run frames so that the physics triggers do the work.
 * Others call CreatCar, CreatPoints or NearestLanePose directly to leave contacts and delays out.
 * Spawning involves dice, so those tests repeat attempts instead of trusting a single one. Tests
 * with several cases restart the engine for each case and then set up again whatever that case
 * needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TrafficScene.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using namespace traffic_test;

// The constructor gives every test named layers, a car template and a ground. A test that calls
// restart_engine() has to repeat the steps it relies on.
class EasyTrafficSystemTest : public testing_support::EngineTest {
protected:
    EasyTrafficSystemTest() {
        NameLayers();
        RegisterCarTemplate(engine());
        MakeGround();
    }
    // Lists the cars present in the engine, which is a separate view from the system's own
    // npcList.
    std::vector<NpcCar*> Cars() { return engine::find_objects_of_type<NpcCar>(); }
    // Drives the vehicle out of the sphere's reach and back to `at` until a car
    // appears (one spawn attempt in nine gives up by design); false if none came.
    bool EnterUntilSpawned(PlayerVehicle& bus, const Vector3& at, std::size_t before = 0) {
        // With one attempt in nine giving up, twenty failures in a row are practically impossible,
        // so false means that spawning really does not work.
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Spawning is set off by entering the sphere, so the vehicle must first be well away.
            // Frames run after both moves so that the exit and the entry are noticed.
            bus.Place({at.x, at.y, at.z - 400});
            run_frames(3);
            bus.Place(at);
            run_frames(3);
            if (Cars().size() > before) return true;
        }
        return false;
    }
};

TEST_F(EasyTrafficSystemTest, CarsAppearOnlyOnFreeSpawnWaypointsInsideTheSphereAndGoWhenItLeaves) {
    auto* system = MakeSystem(engine(), false);
    TrafficInfoPoint* spawn = MakePoint({0, 0, 80}, false);
    TrafficInfoPoint* a = MakePoint({0, 0, 100}, true);
    TrafficInfoPoint* b = MakePoint({0, 0, 120}, true);
    TrafficInfoPoint* quiet = MakePoint({10, 0, 80}, false, 0, false);  // an out-point that may not spawn
    spawn->nextTrafficPoint = a;
    a->nextTrafficPoint = b;
    PlayerVehicle bus;
    // The vehicle waits far off while the waypoints start, so nothing is entered before the setup
    // has been checked.
    bus.Place({0, 0, -300});
    run_frames(2);
    EXPECT_EQ(spawn->game_object()->layer(), engine::LayerMask::name_to_layer("CarCreatTrigger"));
    // Of the waypoints checked here, only the out-point that may spawn gets a collider; the
    // in-point and the barred out-point have nothing the sphere could touch.
    EXPECT_TRUE(spawn->get_component<engine::SphereCollider>());
    EXPECT_FALSE(a->get_component<engine::SphereCollider>());
    EXPECT_FALSE(quiet->get_component<engine::SphereCollider>());

    // Switched off: driving over the spawn waypoint creates nothing.
    bus.Place({0, 0, 95});  // the in-points lie inside the sphere too
    run_frames(5);
    EXPECT_TRUE(Cars().empty());

    system->canUse = true;
    // At z = 95 the spawn waypoint is 15 away and the in-point at 100 is nearer still, yet the one
    // car comes from the spawn waypoint.
    ASSERT_TRUE(EnterUntilSpawned(bus, {0, 0, 95}));
    ASSERT_EQ(Cars().size(), 1u);
    NpcCar* car = Cars()[0];
    EXPECT_EQ(car->game_object()->layer(), engine::LayerMask::name_to_layer("NpcCar"));
    EXPECT_NEAR(car->transform()->position().z, 80.0f, 0.5f);  // a few frames of driving
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(car->transform()->forward().z, 1.0f, 1e-3f);
    // Its spawn waypoint lies within reach, so it heads for the next one at once.
    EXPECT_EQ(car->target.get(), a);
    EXPECT_EQ(system->AliveCars(), 1);
    EXPECT_EQ(car->npcCreatPoint.get(), spawn);

    // The car stands on its waypoint: entering it again spawns nothing.
    for (int i = 0; i < 5; ++i) {
        // This stop is about 45 from the waypoint, against 15 at the other one. Five rounds are
        // made because a single round without a new car could be the dice: five such misses have a
        // chance of about 1 in 59000.
        bus.Place({40, 0, 60});  // the waypoint leaves the sphere, the car stays inside
        run_frames(2);
        bus.Place({0, 0, 95});
        run_frames(2);
    }
    EXPECT_EQ(Cars().size(), 1u);

    bus.Place({0, 0, -300});
    run_frames(3);
    EXPECT_TRUE(Cars().empty());
}

TEST_F(EasyTrafficSystemTest, TwoSpawnWaypointsAtOnePlaceSpawnOneCar) {
    auto* system = MakeSystem(engine());
    TrafficInfoPoint* join = MakePoint({0, 0, 20}, true);
    // Both waypoints are entered together, but the car from one occupies the place and blocks the
    // other.
    for (int i = 0; i < 2; ++i) MakePoint({0, 0, 0}, false)->nextTrafficPoint = join;
    PlayerVehicle bus;
    bus.Place({0, 0, -300});
    run_frames(2);
    ASSERT_TRUE(EnterUntilSpawned(bus, {0, 0, -10}));
    // The extra frames give a late second car time to appear before counting.
    run_frames(10);
    EXPECT_EQ(Cars().size(), 1u);
    EXPECT_EQ(system->AliveCars(), 1);
}

TEST_F(EasyTrafficSystemTest, AboutEightyNineAttemptsInAHundredSpawn) {
    auto* system = MakeSystem(engine());
    // The cap is set far above what the loop can list, so that only the dice can hold a car back.
    system->maxNpc = 1000;
    TrafficInfoPoint* spawn = MakePoint({0, 0, 0}, false);
    PlayerVehicle bus;
    run_frames(1);
    int spawned = 0;
    constexpr int kAttempts = 300;
    for (int i = 0; i < kAttempts; ++i) {
        system->CreatCar(spawn, bus.sphere);
        spawned += static_cast<int>(system->npcList.size());
        // Clearing after each attempt frees the waypoint and empties the list, so the size added
        // above is 0 or 1.
        system->ClearCars();
        if (i % 50 == 0) run_frames(1);
    }
    // One failure in nine gives 8/9, about 0.889. For 300 attempts the standard deviation is near
    // 0.018, so the tolerance allows a little under three of them.
    EXPECT_NEAR(static_cast<double>(spawned) / kAttempts, 0.89, 0.05);
}

TEST_F(EasyTrafficSystemTest, AnEmptyTemplateListSpawnsNothingAndSaysSoOnce) {
    auto* system = MakeSystem(engine());
    system->cars.clear();
    TrafficInfoPoint* spawn = MakePoint({0, 0, 0}, false);
    PlayerVehicle bus;
    run_frames(1);
    // Twenty calls make it practically certain that more than one gets past the dice, so a message
    // repeated per attempt would be counted more than once.
    for (int i = 0; i < 20; ++i) system->CreatCar(spawn, bus.sphere);
    EXPECT_TRUE(system->npcList.empty());
    const auto& entries = log().entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) { return e.text.find("no car templates") != std::string::npos; }),
              1);
}

// One starting list and what remains of it. The number of entries in inRange equals the cap the
// test sets, so a new car fits only after an old one has been dropped.
struct PruneCase {
    const char* name;
    std::vector<bool> inRange;  // the listed cars, first to last
    // The listed cars left after the first and the second attempt that got
    // past the dice: indices into the first list, -1 for a new car.
    std::vector<int> afterFirst, afterSecond;
};

// Removing a car moves the next one into its place, and the walk then passes over it. With cars 0
// and 1 out of range, the first attempt drops 0, skips 1 and adds a car, giving 1, 2, new. The
// second drops 1 and adds another, giving 2, new, new. The expected lists depend on this order.
TEST_F(EasyTrafficSystemTest, TheCapCountsListedCarsAndPruningWalksTheListAsItAlwaysHas) {
    const PruneCase cases[] = {
        {"all in range at the cap", {true, true, true}, {0, 1, 2}, {0, 1, 2}},
        {"the first out of range", {false, true, true}, {1, 2, -1}, {1, 2, -1}},
        {"the first two out of range: the second waits a turn", {false, false, true}, {1, 2, -1}, {2, -1, -1}},
        {"a gone trigger counts as out of range", {true, false, true}, {0, 2, -1}, {0, 2, -1}},
    };
    for (const PruneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name steers the setup: a name containing "gone" gives out-of-range cars a null
        // trigger instead of the distant one.
        const bool gone = std::string(c.name).find("gone") != std::string::npos;
        restart_engine();
        NameLayers();
        RegisterCarTemplate(engine());
        auto* system = MakeSystem(engine());
        system->maxNpc = 3;
        PlayerVehicle bus(200);
        PlayerVehicle elsewhere(30);
        // Far enough away that the listed cars, at x = 0, 10 and 20, lie outside this sphere.
        elsewhere.Place({900, 0, 900});
        std::vector<NpcCar*> first;
        for (std::size_t i = 0; i < c.inRange.size(); ++i) {
            engine::GameObject* go = engine::instantiate(*engine().resources().load_template(kCarTemplate),
                                                         {static_cast<float>(i) * 10, 0, 0}, {1, 0, 0, 0});
            auto* car = go->get_component<NpcCar>();
            car->SetCreateInfo(nullptr, c.inRange[i] ? bus.sphere : gone ? nullptr : elsewhere.sphere);
            // Cars are put on the list directly, so the starting state depends on neither the dice
            // nor a free place.
            system->npcList.emplace_back(car);
            first.push_back(car);
        }
        run_frames(1);
        // Turns the list into indices of the starting cars, with -1 for a newcomer. Pointers in
        // first may belong to removed cars, so they are compared and never followed.
        auto listed = [&] {
            std::vector<int> out;
            for (const auto& car : system->npcList) {
                auto it = std::find(first.begin(), first.end(), car.get());
                out.push_back(it == first.end() ? -1 : static_cast<int>(it - first.begin()));
            }
            return out;
        };
        // New cars go to free places, one spawn waypoint each.
        float x = -10;
        // Repeats attempts until one alters the list, since the dice may stop any of them. When
        // nothing may change, as with all cars in range at the cap, all 30 attempts run and the
        // list must come out as it was.
        auto attempt_until_change = [&] {
            const std::vector<int> before = listed();
            const std::size_t size_before = system->npcList.size();
            for (int i = 0; i < 30; ++i) {
                TrafficInfoPoint* spawn = MakePoint({x, 0, 10}, false);
                x -= 6;
                system->CreatCar(spawn, bus.sphere);
                if (listed() != before || system->npcList.size() != size_before) return;
            }
        };
        attempt_until_change();
        EXPECT_EQ(listed(), c.afterFirst);
        attempt_until_change();
        EXPECT_EQ(listed(), c.afterSecond);
    }
}

// The distance between an out-point and an in-point, and whether they join. The limit itself is
// excluded: 0.79 links and 0.8 does not.
struct LinkCase {
    const char* name;
    float gap;
    bool linked;
};

TEST_F(EasyTrafficSystemTest, ChainsLinkWhereAnOutPointLiesWithinReachOfAnInPoint) {
    const LinkCase cases[] = {{"half a metre", 0.5f, true}, {"just inside", 0.79f, true}, {"at the limit", 0.8f, false}};
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart_engine();
        NameLayers();
        auto* system = MakeSystem(engine());
        TrafficInfoPoint* out = MakePoint({c.gap, 0, 0}, false);
        TrafficInfoPoint* in = MakePoint({0, 0, 0}, true);
        // Stops 0.1 s before the delay ends; the next 0.2 s carry it 0.1 s past.
        run_for(system->connectPointDelay - 0.1);
        EXPECT_FALSE(out->nextTrafficPoint);  // linked only after the delay
        run_for(0.2);
        EXPECT_EQ(out->nextTrafficPoint.get(), c.linked ? in : nullptr);
        // Linking also moves the out-point onto the in-point, so x becomes 0; an unlinked one
        // keeps its gap.
        EXPECT_NEAR(out->transform()->position().x, c.linked ? 0.0f : c.gap, 1e-5f);
    }
    // Of two in-points within reach the later one wins, tested from the moved position.
    restart_engine();
    NameLayers();
    auto* system = MakeSystem(engine());
    TrafficInfoPoint* out = MakePoint({0.5f, 0, 0}, false);
    MakePoint({0, 0, 0}, true);
    TrafficInfoPoint* later = MakePoint({-0.6f, 0, 0}, true);  // 1.1 from where the out-point was
    // Called directly, so no delay is needed. The out-point first moves from 0.5 to 0, and from
    // there the later in-point is 0.6 away and within reach. Measured from the start it would be
    // 1.1 away and out of reach.
    system->CreatPoints();
    EXPECT_EQ(out->nextTrafficPoint.get(), later);
    EXPECT_NEAR(out->transform()->position().x, -0.6f, 1e-5f);
}

// Yaws in degrees. The recorded yaw is the waypoint's own, turned by 180 when the vehicle faces
// against it: a lane at 90 and a bus at 265 differ by 175, which gives 270.
struct PoseCase {
    const char* name;
    float pointYaw, busYaw, recordedYaw;
};

TEST_F(EasyTrafficSystemTest, TheContactBoxRecordsTheWaypointPoseFacingTheWayTheVehicleDrove) {
    const PoseCase cases[] = {
        {"along the lane", 0, 10, 0},
        {"against the lane", 0, 170, 180},
        {"against an eastbound lane", 90, 265, 270},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart_engine();
        NameLayers();
        // Spawning is switched off, which shows that poses are recorded independently of it.
        auto* system = MakeSystem(engine(), false);
        TrafficInfoPoint* point = MakePoint({0, 0, 50}, false, c.pointYaw);
        PlayerVehicle bus;
        // The vehicle starts 350 away so that moving onto the waypoint is a new contact.
        bus.Place({0, 0, -300}, c.busYaw);
        run_frames(2);
        bus.Place({0, 0, 50}, c.busYaw);
        run_frames(3);
        EXPECT_NEAR(system->oldCarPosition.z, 50.0f, 1e-4f);
        EXPECT_NEAR(engine::math::delta_angle(system->oldCarAngle.y, c.recordedYaw), 0.0f, 1e-2f);
        // The turn applies to the recorded angle alone; the waypoint keeps its own yaw.
        EXPECT_NEAR(engine::math::delta_angle(point->transform()->euler_angles().y, c.pointYaw), 0.0f, 1e-3f);
    }
}

TEST_F(EasyTrafficSystemTest, TheNearestLanePoseFacesAlongTheLaneTheWayTheVehicleWasGoing) {
    auto* system = MakeSystem(engine());
    // An eastbound lane along z = 0, a northbound one along x = 60.
    TrafficInfoPoint* e0 = MakePoint({0, 0, 0}, true, 90);
    e0->nextTrafficPoint = MakePoint({20, 0, 0}, false, 90);
    TrafficInfoPoint* n0 = MakePoint({60, 0, 0}, true, 0);
    n0->nextTrafficPoint = MakePoint({60, 0, 20}, false, 0);
    Vector3 at, angles;
    // The nearest waypoint is the one at the origin, about 5.8 away. The result is that waypoint's
    // position, x = 0, and not the foot of the perpendicular at x = 3. A heading of 100 is 10 off
    // the lane, so 90 stands.
    ASSERT_TRUE(system->NearestLanePose({3, 0, 5}, {0, 100, 0}, at, angles));
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(engine::math::delta_angle(angles.y, 90), 0.0f, 1e-2f);
    // A heading of 250 differs from the lane's 90 by 160, more than a quarter turn, so the pose
    // faces 270.
    ASSERT_TRUE(system->NearestLanePose({3, 0, 5}, {0, 250, 0}, at, angles));
    EXPECT_NEAR(engine::math::delta_angle(angles.y, 270), 0.0f, 1e-2f);  // against it: turned round
    // Here the northbound waypoint is about 5.4 away and the closest eastbound one about 35, so
    // the other lane is chosen.
    ASSERT_TRUE(system->NearestLanePose({55, 0, 2}, {0, 0, 0}, at, angles));
    EXPECT_NEAR(at.x, 60.0f, 1e-4f);
    EXPECT_NEAR(engine::math::delta_angle(angles.y, 0), 0.0f, 1e-2f);
}

} // namespace
