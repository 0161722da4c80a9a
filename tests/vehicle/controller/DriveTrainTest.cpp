// The drive train of the default bus on flat asphalt: engine start and stall,
// the automatic gearbox, top speed, brakes with anti-lock, reverse, the hand
// brake without control, and the motor-torque and brake rules.

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "vehicle/BusFixture.h"

namespace {

using namespace vehicle_test;
using engine::WheelCollider;

using DriveTrainTest = BusTest;

TEST_F(DriveTrainTest, EngineStartsOneSecondAfterThePressAndCannotStallWhileStarting) {
    make_ground();
    spawn();
    hold_axis("Vertical", 1);
    step();  // the controller starts and turns the key
    EXPECT_EQ(engine::Time::fixed_delta_time(), 0.02f);
    EXPECT_TRUE(car->engineStarting);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_TRUE(car->transform()->find("All Audio Sources/Engine Start AudioSource"));

    run_for(0.9);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_EQ(car->RearLeftWheelCollider->motor_torque(), 0.0f);
    car->KillOrStartEngine();  // a second press during the start is ignored
    EXPECT_TRUE(car->engineStarting);
    EXPECT_FALSE(car->engineRunning);

    run_for(0.2);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_TRUE(car->engineStarting);
    EXPECT_GT(car->RearLeftWheelCollider->motor_torque(), 0.0f);
    EXPECT_LT(car->engineRPM, car->minEngineRPM * 0.5f);  // still climbing, yet no stall

    run_for(1.0);
    EXPECT_FALSE(car->engineStarting);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_GT(car->engineRPM, car->minEngineRPM * 0.5f);
    EXPECT_FALSE(car->transform()->find("All Audio Sources/Engine Start AudioSource"));  // gone after its clip

    car->KillOrStartEngine();  // a running engine stops at once
    EXPECT_FALSE(car->engineRunning);
    step();
    EXPECT_EQ(car->fuelInput, 0.0f);
    EXPECT_EQ(car->RearLeftWheelCollider->motor_torque(), 0.0f);
}

TEST_F(DriveTrainTest, RunningEngineStallsBelowHalfItsIdleUnlessItCannot) {
    ready_bus();
    run_for(3.0);
    EXPECT_NEAR(car->engineRPM, car->minEngineRPM, 60.0f);  // idles at the minimum, trembling

    car->canEngineStall = false;
    car->engineRPM = 0.0f;
    step(0.02);
    EXPECT_TRUE(car->engineRunning);

    car->canEngineStall = true;
    car->engineRPM = 0.0f;
    step(0.02);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_EQ(car->fuelInput, 0.0f);
    run_for(2.0);
    EXPECT_LT(car->engineRPM, 100.0f);  // an engine that is off winds down to 0
}

TEST_F(DriveTrainTest, ShiftsUpAtTheGearSpeedsHoldsTopSpeedAndShiftsDownWhenCoasting) {
    ready_bus();
    const std::vector<float> ends = car->gearSpeed;
    ASSERT_EQ(static_cast<int>(ends.size()), car->totalGears);

    struct Shift {
        int from;
        float speed;
    };
    std::vector<Shift> shifts;
    auto watch = [&](double seconds) {
        bool was = car->changingGear;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            step();
            if (car->changingGear && !was) shifts.push_back({car->currentGear, car->speed});
            was = car->changingGear;
            // No motor torque above the top speed.
            if (car->speed > car->maxspeed) ASSERT_EQ(car->RearLeftWheelCollider->motor_torque(), 0.0f);
        }
    };

    hold_axis("Vertical", 1);
    watch(40.0);
    ASSERT_EQ(static_cast<int>(shifts.size()), car->totalGears - 1);
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shifts[i].from, static_cast<int>(i));
        EXPECT_GE(shifts[i].speed, ends[i] * 1.1f);
        EXPECT_LT(shifts[i].speed, ends[i] * 1.1f + 1.0f);
    }
    EXPECT_EQ(car->currentGear, car->totalGears - 1);
    // Top speed: held within a hair of maxspeed.
    for (int i = 0; i < 300; ++i) {
        step();
        ASSERT_GT(car->speed, car->maxspeed - 1.0f);
        ASSERT_LT(car->speed, car->maxspeed + 0.5f);
    }

    // Off the pedal the bus rolls out and shifts down below 0.9 of the lower gear's end.
    shifts.clear();
    hold_axis("Vertical", 0);
    watch(14.0);
    ASSERT_GE(shifts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        int g = shifts[i].from;
        EXPECT_EQ(g, car->totalGears - 1 - static_cast<int>(i));
        EXPECT_LT(shifts[i].speed, ends[g - 1] * 0.9f);
        EXPECT_GT(shifts[i].speed, ends[g - 1] * 0.9f - 0.5f);
    }
}

TEST_F(DriveTrainTest, BrakesFrom50ToAStopWithTheAntiLockReleasingALockedWheel) {
    ready_bus();
    ASSERT_TRUE(drive_to(50.0f));
    const engine::Vector3 from = car->transform()->position();
    hold_axis("Vertical", -1);

    // One physics step a frame: each step's front-left brake follows the
    // anti-lock rule on the slip and pedal the step started from.
    int released = 0, checked = 0;
    WheelCollider* fl = car->FrontLeftWheelCollider.get();
    for (int i = 0; i < 250 && car->speed > 1.0f; ++i) {
        engine::WheelHit hit;
        fl->get_ground_hit(hit);
        float pedal = car->brakeInput;
        step(0.02);
        if (pedal <= 0.1f || car->reverseGear) continue;
        ++checked;
        if (std::abs(hit.forward_slip) * pedal >= car->ABSThreshold) {
            EXPECT_EQ(fl->brake_torque(), 0.0f) << "step " << i;
            ++released;
        } else {
            EXPECT_FLOAT_EQ(fl->brake_torque(), car->brake * pedal) << "step " << i;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_GT(released, 3);  // the front wheels lock and are let go again
    EXPECT_LT(car->speed, 1.0f);
    float distance = engine::math::distance(from, car->transform()->position());
    EXPECT_LT(distance, 25.0f);
    EXPECT_GT(distance, 10.0f);
}

TEST_F(DriveTrainTest, BrakePedalAtAStandstillEngagesReverseAndGasGoesBackToFirst) {
    ready_bus();
    hold_axis("Vertical", -1);
    run_for(0.1);
    EXPECT_EQ(car->gasInput, 0.0f);
    EXPECT_GT(car->brakeInput, 0.5f);
    EXPECT_TRUE(car->changingGear);
    EXPECT_FALSE(car->reverseGear);
    run_for(car->gearShiftingDelay);
    EXPECT_TRUE(car->reverseGear);
    EXPECT_EQ(car->currentGear, 0);
    run_for(3.0);
    EXPECT_LT(forward_speed(), -1.0f);  // the brake pedal drives it backwards
    for (WheelCollider* w : {car->FrontLeftWheelCollider.get(), car->RearLeftWheelCollider.get()})
        EXPECT_EQ(w->brake_torque(), 0.0f);
    EXPECT_LT(car->RearLeftWheelCollider->motor_torque(), 0.0f);

    hold_axis("Vertical", 1);
    run_for(0.1);
    EXPECT_TRUE(car->changingGear);
    run_for(car->gearShiftingDelay);
    EXPECT_FALSE(car->reverseGear);
    EXPECT_EQ(car->currentGear, 0);
    run_for(4.0);
    EXPECT_GT(forward_speed(), 1.0f);
}

TEST_F(DriveTrainTest, WithoutControlTheBusStopsOnItsRearHandBrake) {
    ready_bus();
    ASSERT_TRUE(drive_to(30.0f));
    hold_axis("Vertical", 1);
    car->canControl = false;
    step();
    EXPECT_EQ(car->gasInput, 0.0f);
    EXPECT_EQ(car->brakeInput, 0.0f);
    EXPECT_EQ(car->handbrakeInput, 1.0f);
    EXPECT_EQ(car->boostInput, 1.0f);
    EXPECT_TRUE(car->inbraking());
    run_for(0.1);
    EXPECT_FLOAT_EQ(car->RearLeftWheelCollider->brake_torque(), car->brake * 2.5f);
    run_for(8.0);
    EXPECT_LT(car->speed, 0.5f);
    EXPECT_FALSE(car->reverseGear);
}

// The brake rule, without the anti-lock: which wheels get what.
TEST_F(DriveTrainTest, BrakingTable) {
    ready_bus();
    car->ABS = false;
    const float b = car->brake;
    struct Case {
        const char* name;
        float handbrake, pedal;
        bool reverse, automatic;
        float front, rear;  // expected; -1 = left as it was
    };
    const Case cases[] = {
        {"hand brake", 0.8f, 1.0f, false, true, -1, b * 2.5f * 0.8f},
        {"brake forward", 0.0f, 0.6f, false, true, b * 0.6f, b * 0.6f * 0.5f},
        {"reverse automatic", 0.0f, 0.6f, true, true, 0, 0},
        {"reverse manual", 0.0f, 0.6f, true, false, b * 0.6f, b * 0.6f},
        {"released", 0.0f, 0.05f, false, true, 0, 0},
        {"exactly 0.1", 0.0f, 0.1f, false, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (WheelCollider* w : {car->FrontLeftWheelCollider.get(), car->FrontRightWheelCollider.get(),
                                 car->RearLeftWheelCollider.get(), car->RearRightWheelCollider.get()})
            w->set_brake_torque(123.0f);
        car->handbrakeInput = c.handbrake;
        car->brakeInput = c.pedal;
        car->reverseGear = c.reverse;
        car->automaticGear = c.automatic;
        car->Braking();
        EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider->brake_torque(), c.front < 0 ? 123.0f : c.front);
        EXPECT_FLOAT_EQ(car->FrontRightWheelCollider->brake_torque(), c.front < 0 ? 123.0f : c.front);
        EXPECT_FLOAT_EQ(car->RearLeftWheelCollider->brake_torque(), c.rear < 0 ? 123.0f : c.rear);
        EXPECT_FLOAT_EQ(car->RearRightWheelCollider->brake_torque(), c.rear < 0 ? 123.0f : c.rear);
    }
}

// Motor torque on one wheel: pedal, clutch, boost, curve, direction and the cut-offs.
TEST_F(DriveTrainTest, MotorTorqueTable) {
    ready_bus();
    car->TCS = false;
    car->engineTorqueCurve[0] = engine::AnimationCurve::linear(0, 0.5f, 100, 0.5f);
    car->currentGear = 0;
    WheelCollider* w = car->RearLeftWheelCollider.get();
    struct Case {
        const char* name;
        float speed, gas, brake, clutch, boost;
        bool running, reverse, automatic;
        float expected;
    };
    const Case cases[] = {
        {"full gas", 20, 1, 0, 0, 1, true, false, true, 500},
        {"half clutch and boost", 20, 1, 0, 0.5f, 2, true, false, true, 500},
        {"half pedal", 20, 0.5f, 0, 0, 1, true, false, true, 250},
        {"above top speed", 61, 1, 0, 0, 1, true, false, true, 0},
        {"engine off", 20, 1, 0, 0, 1, false, false, true, 0},
        {"reverse on the brake pedal", 20, 0, 0.8f, 0, 1, true, true, true, -400},
        {"reverse manual on the gas", 20, 0.8f, 0, 0, 1, true, true, false, -400},
        {"reverse above 55", 56, 0, 1, 0, 1, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car->speed = c.speed;
        car->gasInput = c.gas;
        car->brakeInput = c.brake;
        car->clutchInput = c.clutch;
        car->boostInput = c.boost;
        car->engineRunning = c.running;
        car->fuelInput = 1.0f;
        car->reverseGear = c.reverse;
        car->automaticGear = c.automatic;
        car->ApplyMotorTorque(w, 1000.0f);
        EXPECT_FLOAT_EQ(w->motor_torque(), c.expected);
    }
}

// Traction control on one driven wheel, as its ground contact reports.
TEST_F(DriveTrainTest, TractionControlCutsTheTorqueOfASpinningWheel) {
    ready_bus();
    WheelCollider* rl = car->RearLeftWheelCollider.get();
    struct Case {
        float slip, rpm, expected;
        bool acts;
    };
    const Case cases[] = {
        {0.5f, 150, 500, true},    // spinning: half the torque
        {0.3f, 150, 700, true},
        {0.1f, 150, 1000, false},  // gripping
        {-0.2f, 150, 800, false},  // held back by the road
        {0.5f, 50, 1000, false},   // too slow for traction control
    };
    car->engineTorque = 3000.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slip);
        engine::WheelHit hit;
        hit.forward_slip = c.slip;
        hit.normal = {0, 1, 0};
        rl->script_ground_hit(hit);
        rl->script_rpm(c.rpm);
        car->TCSAct = !c.acts;
        // The torque passed on is what the rest of the rule scales: full pedal, no clutch, a flat curve.
        car->engineTorqueCurve[car->currentGear] = engine::AnimationCurve::linear(0, 1, 100, 1);
        car->gasInput = 1;
        car->clutchInput = 0;
        car->boostInput = 1;
        car->fuelInput = 1;
        car->speed = 10;
        car->reverseGear = false;
        car->ApplyMotorTorque(rl, 1000.0f);
        EXPECT_FLOAT_EQ(rl->motor_torque(), c.expected);
        EXPECT_EQ(car->TCSAct, c.acts);
    }
    rl->clear_script();

    // In the running game: a spinning rear-left wheel pulls with half of what its neighbour pulls.
    engine::WheelHit spinning;
    spinning.forward_slip = 0.5f;
    spinning.normal = {0, 1, 0};
    rl->script_ground_hit(spinning);
    rl->script_rpm(300);
    car->engineTorqueCurve = std::vector<engine::AnimationCurve>(static_cast<std::size_t>(car->totalGears),
                                                                 engine::AnimationCurve::linear(0, 1, 100, 1));
    hold_axis("Vertical", 1);
    run_for(1.0);
    float rr = car->RearRightWheelCollider->motor_torque();
    EXPECT_GT(rr, 0.0f);
    EXPECT_NEAR(rl->motor_torque(), rr * 0.5f, rr * 0.01f);
}

TEST_F(DriveTrainTest, ATemplateWithTooFewGearsOrWheelsIsRefusedWithAnError) {
    make_ground();
    engine::GameObject* bus = engine().resources().instantiate("Bus/car1");
    auto* broken = bus->get_component<VantorCarControllerV2>();
    broken->gearSpeed.resize(2);
    broken->totalGears = 5;
    step();
    EXPECT_TRUE(log().contains("has 2 gear speeds"));
    EXPECT_EQ(broken->totalGears, 2);  // drives on the gears it has
    hold_axis("Vertical", 1);
    run_for(20.0);
    EXPECT_LE(broken->currentGear, 1);

    engine::GameObject* other = engine().resources().instantiate("Bus/car1");
    other->transform()->set_position({20, 0.1f, 0});
    auto* wheelless = other->get_component<VantorCarControllerV2>();
    wheelless->FrontLeftWheelCollider = nullptr;
    step();
    EXPECT_TRUE(log().contains("lacks one of its four wheels"));
    EXPECT_FALSE(wheelless->enabled());
    run_for(0.5);  // and nothing breaks
}

} // namespace
