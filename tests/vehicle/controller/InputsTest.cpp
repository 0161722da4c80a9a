// How the bus fills its pedals and steering: the named axes of the on-screen
// controls (with the keyboard's engine key and boost), and the vehicle's own
// mobile controls: pedal buttons, tilt and the on-screen steering wheel.

#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "vehicle/BusFixture.h"
#include "vehicle/controller/VantorMobileButtons.h"
#include "vehicle/controller/VantorUIController.h"

namespace {

using namespace vehicle_test;
using engine::EventTriggerType;
using engine::UiTestDriver;
using engine::Vector2;

using InputsTest = BusTest;

// One default step lasts 1/60 s. From rest the brake moves by 10/60 and the steering by 20/60, so
// steering answers twice as fast. A negative Vertical axis feeds the brake and leaves the gas at
// exactly zero.
TEST_F(InputsTest, AxesBecomeSmoothedPedalsAndSteering) {
    ready_bus();
    hold_axis("Vertical", -1);
    hold_axis("Horizontal", 1);
    hold_axis("Jump", 1);
    step();
    EXPECT_EQ(car->gasInput, 0.0f);
    EXPECT_NEAR(car->brakeInput, 10.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(car->steerInput, 20.0f / 60.0f, 1e-4f);
    EXPECT_EQ(car->handbrakeInput, 1.0f);  // the hand brake is not smoothed
    run_for(0.5);
    EXPECT_GT(car->brakeInput, 0.99f);
    EXPECT_GT(car->steerInput, 0.99f);

    // A partial hand brake value arrives unchanged after a single step, which a smoothed input
    // moving down from 1 would not manage.
    hold_axis("Jump", 0.4f);
    engine().input().set_button("Fire2", true);
    step();
    EXPECT_EQ(car->handbrakeInput, 0.4f);
    EXPECT_EQ(car->boostInput, 2.5f);
    // Without the button boost returns to 1, not 0.
    engine().input().set_button("Fire2", false);
    step();
    EXPECT_EQ(car->boostInput, 1.0f);

    // The engine key.
    engine().input().press_key(engine::KeyCode::I);
    step();
    EXPECT_FALSE(car->engineRunning);
    step();
    engine().input().press_key(engine::KeyCode::I);
    // The second press begins a start instead of giving a running engine at once, so
    // engineStarting is the flag to look at after one step.
    step();
    EXPECT_TRUE(car->engineStarting);
}

TEST_F(InputsTest, GasFadesDuringAGearChangeEvenWithThePedalHeld) {
    ready_bus();
    hold_axis("Vertical", 1);
    // Asserted because everything after it depends on being inside a gear change; the gas read
    // next is the fully pressed value from which the fade begins.
    ASSERT_TRUE(run_until([this] { return car->changingGear; }, 20.0));
    float before = car->gasInput;
    EXPECT_GT(before, 0.99f);
    // This wait has to end before the gear change does, which the check of changingGear confirms.
    // The Vertical axis is still held at 1, so the drop below 0.1 comes from the shift and not
    // from the pedal.
    run_for(0.3);
    EXPECT_TRUE(car->changingGear);
    EXPECT_LT(car->gasInput, 0.1f);
    run_until([this] { return !car->changingGear; }, 2.0);
    // Smoothing applies again once the shift is over, so the gas needs time to climb back before
    // it is checked.
    run_for(0.5);
    EXPECT_GT(car->gasInput, 0.99f);
}

TEST_F(InputsTest, DebugPanelAndSteeringModeButtonsOnTheScreen) {
    ready_bus();
    car->demoGUI = true;
    car->showMobileControllerChangerButtons = true;
    hold_axis("Vertical", 1);
    step();
    step();
    bool speed_shown = false;
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test. The number after the prefix is left open because the bus is accelerating.
    for (const auto& call : engine::gui().calls())
        speed_shown = speed_shown || call.text.rfind("Speed: ", 0) == 0;
    EXPECT_TRUE(speed_shown);
    // The text identifies the button, so it must match the drawn label exactly, including the
    // spaces on both sides of the line break.
    engine::gui().press_button("Use Accelerometer \n For Steer");
    step();
    step();
    EXPECT_TRUE(car->useAccelerometerForSteer);
    engine::gui().press_button("Use Steering Wheel \n For Steer");
    step();
    step();
    EXPECT_TRUE(car->steeringWheelControl);
    // The throttle has been held since the start of the test, so the bus eventually shifts up by
    // itself. Gear 1 is the value both in currentGear and in the log line.
    ASSERT_TRUE(run_until([this] { return car->currentGear == 1; }, 20.0));
    EXPECT_TRUE(log().has("Shifted to: 1"));
}

// The vehicle's own mobile controls: pedal buttons found through the scene's VantorMobileButtons.
class MobileInputsTest : public BusTest {
protected:
    // Builds the whole control set before the bus is spawned, so the bus finds a
    // VantorMobileButtons in the scene with all its references filled in. The canvas comes first
    // because button() parents to it.
    MobileInputsTest() {
        engine().screen().set_size(1280, 720);
        canvas = engine::GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->add_component<engine::GraphicRaycaster>();
        auto* holder = engine::GameObject::create("MobileButtons")->add_component<VantorMobileButtons>();
        holder->gasButton = button("Gas", {1100, 150});
        holder->brakeButton = button("Brake", {950, 150});
        holder->leftButton = button("Left", {120, 150});
        holder->rightButton = button("Right", {300, 150});
        holder->handbrakeButton = button("HandBrake", {800, 150});
        holder->boostButton = button("Boost", {1100, 350});
        engine::GameObject* wheel = engine::GameObject::create("Wheel", canvas->transform());
        auto* rt = wheel->add_component<engine::RectTransform>();
        // Both anchors sit in the bottom left corner, so the anchored position counts from there.
        // That is why the wheel test can expect a centre of exactly (400, 400).
        rt->set_anchors({0, 0}, {0, 0});
        rt->set_size_delta({200, 200});
        rt->set_anchored_position({400, 400});
        wheel->add_component<engine::Image>();
        // The bus fades the wheel through this group: the tests read an alpha of 0.5 when idle and
        // 1 while it is held.
        wheel->add_component<engine::CanvasGroup>();
        holder->steeringWheel = wheel;
        buttons = holder;

        make_ground();
        spawn();
        car->mobileController = true;
    }

    // Makes a 120 by 120 control anchored to the canvas corner. Its VantorUIController holds the
    // ramped input value that the bus reads as a pedal. The canvas must exist before this is
    // called.
    engine::GameObject* button(const char* name, Vector2 at) {
        engine::GameObject* go = engine::GameObject::create(name, canvas->transform());
        auto* rt = go->add_component<engine::RectTransform>();
        rt->set_anchors({0, 0}, {0, 0});
        rt->set_size_delta({120, 120});
        rt->set_anchored_position(at);
        go->add_component<engine::Image>();
        go->add_component<VantorUIController>();
        return go;
    }
    VantorUIController* pedal(const engine::Ref<engine::GameObject>& go) { return go->get_component<VantorUIController>(); }
    void press(const engine::Ref<engine::GameObject>& go) { UiTestDriver::send(*go, EventTriggerType::PointerDown); }
    void release(const engine::Ref<engine::GameObject>& go) { UiTestDriver::send(*go, EventTriggerType::PointerUp); }
    // A pointer event on the steering wheel at an offset from its centre.
    void wheel_event(EventTriggerType type, Vector2 offset) {
        engine::PointerEventData data;
        // The centre is read from the car, which must have picked up the wheel first. Tests
        // therefore switch on steeringWheelControl and run a step before sending wheel events.
        data.position = car->steeringWheelCenter + offset;
        UiTestDriver::send(*buttons->steeringWheel, type, data);
    }

    engine::GameObject* canvas = nullptr;
    VantorMobileButtons* buttons = nullptr;
};

TEST_F(MobileInputsTest, PedalButtonsDriveThePedalsEachPhysicsStep) {
    run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
    EXPECT_EQ(car->gasPedalUI.get(), pedal(buttons->gasButton));
    EXPECT_EQ(car->boostUI.get(), pedal(buttons->boostButton));
    // The bus remembers where the brake button started; the tilt mode moves the button and needs
    // this position to put it back.
    EXPECT_EQ(car->defbrakePedalPosition, buttons->brakeButton->transform()->position());

    press(buttons->gasButton);
    press(buttons->rightButton);
    step();
    // A held button gains 5 per second, so the first step of 1/60 s gives 5/60.
    EXPECT_NEAR(pedal(buttons->gasButton)->input, 5.0f / 60.0f, 1e-4f);
    run_for(0.2);
    EXPECT_EQ(pedal(buttons->gasButton)->input, 1.0f);  // full travel in 0.2 s
    // The pedals reach the bus in the physics step, so one of 0.02 s is run after the button has
    // reached full travel.
    step(0.02);
    EXPECT_EQ(car->gasInput, 1.0f);
    EXPECT_EQ(car->steerInput, 1.0f);
    press(buttons->leftButton);
    // 0.3 s is longer than the 0.2 s of full travel, so both arrows stand at 1 and cancel out
    // exactly: 1 - 1 = 0.
    run_for(0.3);
    EXPECT_EQ(car->steerInput, 0.0f);  // right minus left

    // Writing the inputs by hand gives partial travel without timing a press. The hand brake is
    // not proportional, since 0.2 already applies it fully, while a boost input of 0.9 comes out
    // as 1.8.
    pedal(buttons->handbrakeButton)->input = 0.2f;
    pedal(buttons->boostButton)->input = 0.9f;
    step(0.02);
    EXPECT_EQ(car->handbrakeInput, 1.0f);
    EXPECT_FLOAT_EQ(car->boostInput, 1.8f);
    release(buttons->gasButton);
    // A released button runs back to zero within 0.25 s, and the gas has to follow it all the way.
    run_for(0.25);
    EXPECT_EQ(pedal(buttons->gasButton)->input, 0.0f);
    EXPECT_EQ(car->gasInput, 0.0f);
}

TEST_F(MobileInputsTest, TiltSteersAndHidesTheArrowButtons) {
    // Both steering modes are switched on together to show which one gives way.
    car->useAccelerometerForSteer = true;
    car->steeringWheelControl = true;
    engine().input().set_acceleration({0.2f, 0, -1});
    run_for(0.5);
    // A sideways acceleration of 0.2 is doubled to a steering input of 0.4.
    EXPECT_NEAR(car->steerInput, 0.4f, 1e-5f);
    EXPECT_FALSE(buttons->leftButton->active_self());
    EXPECT_FALSE(buttons->rightButton->active_self());
    EXPECT_TRUE(buttons->handbrakeButton->active_self());
    EXPECT_FALSE(car->steeringWheelControl);  // tilt wins over the wheel
    // With the arrows hidden, the brake button takes over the left arrow's place.
    EXPECT_EQ(buttons->brakeButton->transform()->position(), buttons->leftButton->transform()->position());

    car->useAccelerometerForSteer = false;
    step();
    EXPECT_TRUE(buttons->leftButton->active_self());
    EXPECT_EQ(buttons->brakeButton->transform()->position(), car->defbrakePedalPosition);
}

TEST_F(MobileInputsTest, OnScreenSteeringWheelFollowsTheFingerAndCentresItself) {
    car->steeringWheelControl = true;
    // This step lets the bus take hold of the wheel and its centre, which wheel_event needs for
    // its positions.
    step();
    ASSERT_TRUE(car->steeringWheelRect);
    EXPECT_EQ(car->steeringWheelCenter, Vector2(400, 400));
    EXPECT_FLOAT_EQ(car->steeringWheelCanvasGroup->alpha(), 0.5f);

    wheel_event(EventTriggerType::PointerDown, {0, 100});
    EXPECT_TRUE(car->isSteeringWheelPressed());
    // The finger goes from straight above the centre to the upper right, a clockwise turn of 45
    // degrees. Clockwise counts as positive in steeringWheelAngle but as negative z rotation on
    // the rect.
    wheel_event(EventTriggerType::Drag, {100, 100});
    step(0.02);
    EXPECT_NEAR(car->steeringWheelAngle, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->steeringWheelCanvasGroup->alpha(), 1.0f);
    step(0.02);  // the steering reads the wheel as the step before left it
    // With full lock at 270 degrees, 45 / 270 = 0.1667, which rounds to 0.17.
    EXPECT_FLOAT_EQ(car->steerInput, 0.17f);  // steps of 0.01
    EXPECT_NEAR(engine::math::delta_angle(0, car->steeringWheelRect->euler_angles().z), -45.0f, 1e-3f);

    // Inside the dead zone the wheel stays where it is.
    wheel_event(EventTriggerType::Drag, {3, -2});
    step(0.02);
    EXPECT_NEAR(car->steeringWheelAngle, 45.0f, 1e-3f);

    // Round and round: it stops at full lock.
    for (Vector2 p : {Vector2(100, 0), Vector2(0, -100), Vector2(-100, 0), Vector2(0, 100), Vector2(100, 0),
                      Vector2(0, -100), Vector2(-100, 0), Vector2(0, 100)}) {
        // Quarter turns keep each move under 180 degrees, where two directions alone still tell
        // which way the finger went. From the first point to the last they add up to 630 degrees,
        // far beyond the 270 of full lock.
        wheel_event(EventTriggerType::Drag, p);
        step(0.02);
    }
    EXPECT_FLOAT_EQ(car->steeringWheelAngle, 270.0f);
    EXPECT_FLOAT_EQ(car->GetSteeringWheelInput(), 1.0f);

    // Let go: back to the centre at 10 degrees a step.
    wheel_event(EventTriggerType::EndDrag, {0, 100});
    step(0.02);
    EXPECT_FLOAT_EQ(car->steeringWheelAngle, 260.0f);
    EXPECT_FLOAT_EQ(car->steeringWheelCanvasGroup->alpha(), 0.5f);
    // Coming back from 260 takes 26 steps of 10 degrees and this runs about 100, so the wheel must
    // stop at exactly zero and not swing past it.
    run_for(2.0, 0.02);
    EXPECT_EQ(car->steeringWheelAngle, 0.0f);

    // Halves round to the even hundredth.
    car->steeringWheelPressed = true;
    car->steeringWheelInteractable = false;
    // 33.75 / 270 = 0.125 goes down to 0.12 and 36.45 / 270 = 0.135 goes up to 0.14, both to the
    // even digit. Rounding halves away from zero would give 0.13 for the first. The negative case
    // shows that the sign makes no difference.
    for (auto [angle, input] : {std::pair{33.75f, 0.12f}, std::pair{36.45f, 0.14f}, std::pair{-33.75f, -0.12f}}) {
        // No step runs between writing the angle and reading the input, so self-centring cannot
        // change the value first.
        car->steeringWheelAngle = angle;
        EXPECT_FLOAT_EQ(car->GetSteeringWheelInput(), input) << angle;
    }

    // Switched off, the wheel hides.
    car->steeringWheelControl = false;
    step(0.02);
    EXPECT_FALSE(buttons->steeringWheel->active_self());
}

} // namespace
