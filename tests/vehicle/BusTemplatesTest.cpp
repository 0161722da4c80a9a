// The vehicle templates "Bus/" + key: what the level and the controller rely
// on in each, tuned from the vehicle rows, and each one driving.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "frame/data/CarData.h"
#include "frame/data/Main.h"
#include "vehicle/BusFixture.h"

namespace {

using namespace vehicle_test;

// Uses the vehicle rows as the list of buses that must exist and checks each one twice. The first
// test inspects the loaded template without spawning it; the second spawns an instance and drives
// it on the flat ground. Both walk the rows cheapest first, which the first test depends on
// because it compares each bus with the one before. In the second, spawn() repoints the fixture's
// car and body at the newest bus, so the lambdas read whichever bus is current.
class BusTemplatesTest : public BusTest {
protected:
    // The vehicle rows by price.
    std::vector<std::shared_ptr<CarData>> rows() {
        // Plain auto makes a local list, so the sort leaves the order held by Main alone.
        auto cars = Main::Sington()->GetAllCars();
        std::sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) { return a->money() < b->money(); });
        return cars;
    }
    VantorCarControllerV2* controller_of(const std::string& key) {
        engine::GameObject* t = engine().resources().load_template("Bus/" + key);
        return t ? t->get_component<VantorCarControllerV2>() : nullptr;
    }
};

TEST_F(BusTemplatesTest, EveryVehicleRowHasABusTunedFromIt) {
    auto cars = rows();
    ASSERT_EQ(cars.size(), 8u);
    // Starting from zero, the cheapest bus only needs a positive pull and lock; each later one
    // must strictly beat its predecessor, so a tie fails.
    float last_pull = 0, last_lock = 0;
    for (const auto& row : cars) {
        SCOPED_TRACE(row->Key());
        engine::GameObject* bus = engine().resources().load_template("Bus/" + row->Key());
        ASSERT_TRUE(bus);
        auto* ctrl = bus->get_component<VantorCarControllerV2>();
        ASSERT_TRUE(ctrl);
        EXPECT_EQ(bus->tag(), "Player");
        engine::Transform* park = bus->transform()->find("ParkCube");
        ASSERT_TRUE(park);
        EXPECT_TRUE(park->game_object()->get_component<engine::BoxCollider>());
        EXPECT_TRUE(bus->get_component<engine::Rigidbody>());
        EXPECT_TRUE(ctrl->FrontLeftWheelCollider && ctrl->FrontRightWheelCollider && ctrl->RearLeftWheelCollider &&
                    ctrl->RearRightWheelCollider);
        EXPECT_TRUE(ctrl->COM && ctrl->chassis && ctrl->SteeringWheel);
        EXPECT_EQ(static_cast<int>(ctrl->gearSpeed.size()), ctrl->totalGears);
        EXPECT_EQ(static_cast<int>(ctrl->engineTorqueCurve.size()), ctrl->totalGears);
        EXPECT_TRUE(std::is_sorted(ctrl->gearSpeed.begin(), ctrl->gearSpeed.end()));
        EXPECT_EQ(ctrl->maxspeed, row->speed());
        // The top gear has to reach the row's speed.
        EXPECT_GE(ctrl->gearSpeed.back(), ctrl->maxspeed);
        EXPECT_TRUE(ctrl->engineStartClip && ctrl->engineClipOn && ctrl->asphaltSkidClip && !ctrl->crashClips.empty());
        EXPECT_TRUE(ctrl->wheelSlipAsphalt && ctrl->wheelSlipSand && ctrl->contactSparkle);
        EXPECT_EQ(ctrl->headLights.size(), 2u);
        // Pull per tonne and steering lock grow with the price.
        float mass = bus->get_component<engine::Rigidbody>()->mass();
        // Dividing by the wheel radius turns torque into force at the road: torque 5000, mass
        // 10000 and radius 0.5 give 1.0. A heavier bus therefore needs more torque to rank higher.
        float pull = ctrl->engineTorque / (mass * ctrl->RearLeftWheelCollider->radius());
        EXPECT_GT(pull, last_pull);
        EXPECT_GT(ctrl->steerAngle, last_lock);
        last_pull = pull;
        last_lock = ctrl->steerAngle;
    }
}

TEST_F(BusTemplatesTest, EveryBusPullsAwayLikeACityBusAndStopsUpright) {
    make_ground();
    float x = 0;
    for (const auto& row : rows()) {
        SCOPED_TRACE(row->Key());
        spawn(row->Key(), {x, 0.1f, 0});
        x += 30;
        ASSERT_TRUE(run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0));
        hold_axis("Vertical", 1);
        engine::Vector3 from = car->transform()->position();
        // 0 to 30 km/h in 4 to 12 seconds.
        EXPECT_FALSE(run_until([this] { return car->speed >= 30.0f; }, 4.0));
        // The failed wait above has already used 4 seconds, so 8 more make the limit 12.
        EXPECT_TRUE(run_until([this] { return car->speed >= 30.0f; }, 8.0));
        hold_axis("Vertical", -1);
        run_until([this] { return car->speed < 1.0f; }, 10.0);
        hold_axis("Vertical", 0);
        EXPECT_GT(car->transform()->position().z - from.z, 15.0f);
        EXPECT_LT(engine::math::angle(car->transform()->up(), engine::math::kUp), 5.0f);
        // All buses read the same input axis, so a finished one is switched off before the next
        // takes the throttle.
        car->game_object()->set_active(false);
    }
}

} // namespace
