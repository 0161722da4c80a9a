// The bus's report lines: engine on and off, gear changes, with its speed and
// the distance driven.

#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "vehicle/BusFixture.h"
#include "vehicle/controller/BusTripReport.h"

namespace {

using namespace vehicle_test;

using BusTripReportTest = BusTest;

TEST_F(BusTripReportTest, EngineAndGearChangesAreReportedWithSpeedAndDistance) {
    make_ground();
    spawn();
    run_for(3.0);
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) engine on speed 0.0 km/h distance 0.0 m at "));
    const engine::Vector3 from = car->transform()->position();
    hold_axis("Vertical", 1);
    run_for(10.0);
    hold_axis("Vertical", 0);
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) gear 2 speed "));
    EXPECT_TRUE(engine().report().contains("bus car1(Clone) gear 3 speed "));
    auto* trip = car->get_component<BusTripReport>();
    EXPECT_NEAR(trip->distance, engine::math::distance(from, car->transform()->position()), 0.5f);
    EXPECT_GT(trip->distance, 30.0f);

    car->KillOrStartEngine();
    step();
    const std::string& last = engine().report().lines().back();
    EXPECT_EQ(last.rfind("bus car1(Clone) engine off speed ", 0), 0u) << last;
    EXPECT_NE(last.find(" km/h distance " + engine::text::fixed(trip->distance, 1) + " m at "), std::string::npos) << last;
}

} // namespace
