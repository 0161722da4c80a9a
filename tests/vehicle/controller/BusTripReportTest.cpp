// The bus's report lines: engine on and off, gear changes, with its speed
// over the ground and the distance driven.

#include <cmath>
#include <regex>
#include <string>

#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "vehicle/BusFixture.h"
#include "vehicle/controller/BusTripReport.h"

namespace {

using namespace vehicle_test;

using BusTripReportTest = BusTest;

// The speed figure of the report's latest line about the bus.
float reported_speed(BusTripReport& trip) {
    std::smatch m;
    const std::string state = trip.state();
    EXPECT_TRUE(std::regex_search(state, m, std::regex(R"(speed ([0-9.]+) km/h)"))) << state;
    return m.empty() ? -1.0f : std::stof(m[1]);
}

TEST_F(BusTripReportTest, EngineAndGearChangesAreReportedWithSpeedAndDistance) {
    make_ground();
    spawn();
    run_for(3.0);
    // The bus starts its own engine: not the player's start, so no line yet.
    EXPECT_FALSE(engine().report().contains("engine on"));
    auto* trip = car->get_component<BusTripReport>();
    trip->PlayerStartedEngine();
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) engine on speed 0.0 km/h distance 0.0 m at "));
    const engine::Vector3 from = car->transform()->position();
    hold_axis("Vertical", 1);
    run_for(10.0);
    hold_axis("Vertical", 0);
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) gear 2 speed "));
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) gear 3 speed "));
    EXPECT_NEAR(trip->distance, engine::math::distance(from, car->transform()->position()), 0.5f);
    EXPECT_GT(trip->distance, 30.0f);

    car->KillOrStartEngine();
    step();
    const std::string& last = engine().report().lines().back();
    EXPECT_EQ(last.rfind("bus car1(Clone) engine off speed ", 0), 0u) << last;
    EXPECT_NE(last.find(" km/h distance " + engine::text::fixed(trip->distance, 1) + " m at "), std::string::npos) << last;
}

TEST_F(BusTripReportTest, AStopAndStartBeforeTheEngineButtonAreThePlayersOwn) {
    make_ground();
    spawn();
    run_for(3.0);
    car->KillOrStartEngine();  // the engine key: off, and on again
    step();
    EXPECT_FALSE(engine().report().contains("engine off"));  // it was never shown on
    car->KillOrStartEngine();
    run_for(2.5);
    EXPECT_EQ(engine().report().lines().size(), 1u);
    EXPECT_EQ(engine().report().lines().front().rfind("bus car1(Clone) engine on ", 0), 0u);
    car->get_component<BusTripReport>()->PlayerStartedEngine();  // no second line
    EXPECT_EQ(engine().report().lines().size(), 1u);
}

TEST_F(BusTripReportTest, APressBeforeTheEngineRunsReportsItWhenItComesOn) {
    make_ground();
    spawn();
    step();
    car->get_component<BusTripReport>()->PlayerStartedEngine();
    EXPECT_FALSE(engine().report().contains("engine on"));
    run_for(2.0);
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) engine on "));
}

// The reported speed follows the distance covered: standing on its springs,
// reversing for 30 s into a wall and pushing against it, and dropped onto the
// ground (its fall is no speed over the ground).
TEST_F(BusTripReportTest, TheSpeedMatchesTheDistanceCoveredOverTheGround) {
    make_ground();
    // A wall 25 m behind the bus, across its way.
    auto* wall = engine::GameObject::create("Wall");
    wall->transform()->set_position({0, 2, -25});
    wall->add_component<engine::BoxCollider>()->set_size({40, 4, 2});
    spawn("car1", {0, 2.0f, 0});
    auto* trip = car->get_component<BusTripReport>();

    run_for(0.3);  // still falling onto its wheels
    EXPECT_LT(reported_speed(*trip), 0.5f);
    run_for(3.0);
    EXPECT_LT(reported_speed(*trip), 0.5f);
    EXPECT_LT(trip->distance, 0.2f);

    hold_axis("Vertical", -1);
    float last = trip->distance;
    bool touched = false;
    for (int second = 0; second < 30; ++second) {
        run_for(1.0);
        const float covered = trip->distance - last;  // metres in that second
        last = trip->distance;
        const float speed = reported_speed(*trip) / 3.6f;
        // Within the change of one second of acceleration of the bus.
        EXPECT_NEAR(speed, covered, 1.5f + 0.5f * covered) << "second " << second;
        touched = touched || car->transform()->position().z < -15.0f;
    }
    EXPECT_TRUE(touched);
    EXPECT_TRUE(car->reverseGear);
    // Against the wall: still pushing, not moving.
    EXPECT_LT(reported_speed(*trip), 1.0f);
    EXPECT_GT(trip->distance, 18.0f);
    EXPECT_LT(trip->distance, 25.0f);
}

} // namespace
