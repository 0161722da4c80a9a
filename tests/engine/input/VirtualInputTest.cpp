/*
 * Checks the registry that joins on-screen controls, scripts and the keyboard into named axes and
 * buttons. An axis has one registered handle, which the controls write, and separate values per
 * source beside it; a read returns the value of largest magnitude. The d-pad, thumb stick and
 * touch pad tests call the pointer handlers directly and read the result through the engine's
 * input. Button edges and touch pad drags last one frame, so where step() stands between the calls
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/input/VirtualTouchPad.h"
#include "engine/time/TimeState.h"
#include "support/EngineTest.h"

namespace {

using engine::VirtualAxis;

class VirtualInputTest : public testing_support::EngineTest {
protected:
    // This is the registry inside the engine's own input, so what a test writes here can be read
    // back through engine().input().
    engine::VirtualInput& registry() { return engine().input().virtual_input(); }
};

TEST_F(VirtualInputTest, RegisteredAxesAnswerByNameAndUnregisteredOnesReadZero) {
    auto steer = std::make_shared<VirtualAxis>("Horizontal");
    steer->update(0.4f);
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.0f);  // not registered yet
    ASSERT_TRUE(registry().register_axis(steer));
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.4f);
    // A registered handle is read live: the new value shows at once, without a step or a new
    // registration.
    steer->update(-0.7f);
    EXPECT_EQ(engine().input().get_axis("Horizontal"), -0.7f);

    // A second handle under the same name is refused; the first stays.
    auto other = std::make_shared<VirtualAxis>("Horizontal");
    EXPECT_FALSE(registry().register_axis(other));
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "There is already a virtual axis named Horizontal registered."));
    // The refused handle still stores its own value. It must not leak into the axis now, but the
    // 1.0 appears once this handle is registered at the end.
    other->update(1.0f);
    EXPECT_EQ(engine().input().get_axis("Horizontal"), -0.7f);

    registry().unregister_axis("Horizontal");
    EXPECT_FALSE(steer->registered());
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.0f);
    steer->update(0.9f);  // an unregistered handle changes only itself
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.0f);
    EXPECT_TRUE(registry().register_axis(other));
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 1.0f);
}

TEST_F(VirtualInputTest, WritingByNameAndTheEngineInputShareOneRegistry) {
    struct Case {
        // A pointer to member lets one loop run the three setters, which differ only in the value
        // they write.
        void (engine::VirtualInput::*set)(std::string_view);
        float expected;
    };
    // Zero comes last on purpose of the check: the axis then holds -1, so reading 0 proves that
    // the setter wrote something.
    for (const Case& c : {Case{&engine::VirtualInput::set_axis_positive, 1.0f},
                          Case{&engine::VirtualInput::set_axis_negative, -1.0f},
                          Case{&engine::VirtualInput::set_axis_zero, 0.0f}}) {
        (registry().*c.set)("Throttle");
        EXPECT_EQ(engine().input().get_axis("Throttle"), c.expected);
    }
    // The loop left the handle at 0, so the script's 0.25 has the larger magnitude and is what the
    // registry returns.
    engine().input().set_axis("Throttle", 0.25f);  // the app script's "axis" step
    EXPECT_EQ(registry().get_axis("Throttle"), 0.25f);
    EXPECT_TRUE(registry().axis_exists("Throttle"));
    // Both the handle made by the loop and the script's value exist at this point; the name
    // disappears only if both are removed.
    engine().input().remove_axis("Throttle");
    EXPECT_FALSE(registry().axis_exists("Throttle"));
}

TEST_F(VirtualInputTest, SourcesOfOneAxisCombineAndTheLargerMagnitudeWins) {
    // The on-screen control's handle writes its value every frame; a script and
    // a keyboard write their own values beside it.
    auto steer = std::make_shared<VirtualAxis>("Horizontal");
    ASSERT_TRUE(registry().register_axis(steer));
    struct Case {
        float control, script, keyboard, expected;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f},    // the script steers while the control rests
        {0.0f, -0.6f, 0.3f, -0.6f},  // two sources: the larger magnitude, with its sign
        {-0.5f, 0.3f, 0.0f, -0.5f},  // the control pressed harder than the script
        {0.2f, 0.0f, -0.9f, -0.9f},
        {1.0f, -1.0f, 0.0f, 1.0f},   // a tie goes to the control
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    // Each round rewrites all three values, so no row depends on the one before it.
    for (const Case& c : cases) {
        engine().input().set_axis("Horizontal", c.script);
        registry().set_source_axis("keyboard", "Horizontal", c.keyboard);
        steer->update(c.control);
        // The winner is picked, not summed: control 0, script -0.6 and keyboard 0.3 give -0.6,
        // where a sum would give -0.3.
        EXPECT_EQ(engine().input().get_axis("Horizontal"), c.expected)
            << c.control << " " << c.script << " " << c.keyboard;
        // A source that loses keeps its stored value, which is why it can take over when the
        // stronger one lets go.
        EXPECT_EQ(registry().source_axis(engine::Input::kScriptSource, "Horizontal"), c.script);
    }

    // A control that stops (its handle unregistered) leaves the other sources' values,
    // and a source that is cleared leaves the others.
    engine().input().set_axis("Horizontal", 0.7f);
    registry().set_source_axis("keyboard", "Horizontal", -0.4f);
    registry().set_source_axis("keyboard", "Vertical", 1.0f);
    // Removing the handle leaves script 0.7 and keyboard -0.4, so the script wins first and the
    // keyboard's -0.4 appears after the script is cleared.
    registry().unregister_axis("Horizontal");
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.7f);
    registry().clear_source(engine::Input::kScriptSource);
    EXPECT_EQ(engine().input().get_axis("Horizontal"), -0.4f);
    // Clearing a source drops its values on every axis. Vertical had no other writer and ceases to
    // exist, while Horizontal falls back to 0.
    registry().clear_source("keyboard");
    EXPECT_FALSE(registry().axis_exists("Vertical"));
    EXPECT_EQ(engine().input().get_axis("Horizontal"), 0.0f);

    // Writing by name (the d-pads) writes the control's handle, not a source.
    registry().set_axis("Vertical", -1.0f);
    // The script's 0.5 is hidden behind the handle's -1 until the handle goes to 0. Had set_axis
    // written the script's value, that 0 would have wiped the 0.5.
    engine().input().set_axis("Vertical", 0.5f);
    registry().set_axis("Vertical", 0.0f);
    EXPECT_EQ(engine().input().get_axis("Vertical"), 0.5f);
}

TEST_F(VirtualInputTest, ButtonsHoldAndMarkTheirEdgesForOneFrame) {
    auto jump = std::make_shared<engine::VirtualButton>("Jump");
    registry().register_button(jump);
    jump->pressed();
    step();
    EXPECT_FALSE(engine().input().get_button_down("Jump"));  // the edge was in the frame before
    // Released and pressed again within one frame: both edges are reported together, and the
    // button counts as held because the press came last.
    jump->released();
    jump->pressed();
    EXPECT_TRUE(engine().input().get_button("Jump"));
    EXPECT_TRUE(engine().input().get_button_down("Jump"));
    EXPECT_TRUE(engine().input().get_button_up("Jump"));
    step();
    EXPECT_FALSE(engine().input().get_button_down("Jump"));
    EXPECT_TRUE(engine().input().get_button("Jump"));
    // Releasing by name must reach the registered handle itself, not a separate state kept under
    // the name.
    registry().set_button_up("Jump");
    EXPECT_FALSE(jump->held());
    // No handle was registered for Fire2; setting it by name is enough for the registry to answer.
    engine().input().set_button("Fire2", true);
    EXPECT_TRUE(registry().get_button("Fire2"));
}

// --- d-pad

class DPadTest : public VirtualInputTest {
protected:
    // Runs after the fixture has been constructed, so the engine is there to create the object.
    // The pad comes from add_component, and the test only keeps a pointer to it.
    void SetUp() override {
        auto* go = engine::GameObject::create("Throttle");
        pad = go->add_component<engine::DPadAxis>();
        pad->axis_name = "Vertical";
    }
    float vertical() { return engine().input().get_axis("Vertical"); }
    engine::DPadAxis* pad = nullptr;
};

TEST_F(DPadTest, PressWritesTheClampedMultiplierAndReleaseWritesZero) {
    // 2.5 and -3 lie outside the axis range and are written as 1 and -1, while 0.5 passes
    // unchanged.
    for (float multiplier : {1.0f, -1.0f, 2.5f, -3.0f, 0.5f}) {
        pad->set_axis_multiplier(multiplier);
        pad->on_pointer_down(3);
        EXPECT_EQ(pad->last_finger_id(), 3);
        EXPECT_EQ(vertical(), std::clamp(multiplier, -1.0f, 1.0f));
        pad->on_pointer_up(3);
        EXPECT_EQ(pad->last_finger_id(), -1);
        EXPECT_EQ(vertical(), 0.0f);
    }
}

TEST_F(DPadTest, OneFingerHoldsThePadUntilItIsReleased) {
    pad->on_pointer_down(1);
    // The pad belongs to the first finger. A second one neither replaces it nor, when lifted, sets
    // the axis to zero.
    pad->on_pointer_down(2);
    EXPECT_EQ(pad->last_finger_id(), 1);
    pad->on_pointer_up(2);
    EXPECT_EQ(vertical(), 1.0f);
    // release_finger follows the same ownership rule as a lift: the wrong id changes nothing, the
    // right one frees the pad and writes 0.
    pad->release_finger(2);
    EXPECT_EQ(pad->last_finger_id(), 1);
    pad->release_finger(1);
    EXPECT_EQ(pad->last_finger_id(), -1);
    EXPECT_EQ(vertical(), 0.0f);
    pad->on_pointer_down(2);
    EXPECT_EQ(pad->last_finger_id(), 2);
}

TEST_F(DPadTest, DisablingLetsGoAndADisabledPadTakesNoPress) {
    pad->on_pointer_down(0);
    // The finger is still down here, so disabling must do the release itself; otherwise the axis
    // would stay at 1 with nobody to reset it.
    pad->set_enabled(false);
    EXPECT_EQ(pad->last_finger_id(), -1);
    EXPECT_EQ(vertical(), 0.0f);
    pad->on_pointer_down(0);
    EXPECT_EQ(vertical(), 0.0f);
}

TEST_F(DPadTest, TwoPadsShareOneAxis) {
    auto* brake = engine::GameObject::create("Brake")->add_component<engine::DPadAxis>();
    brake->axis_name = "Vertical";
    brake->set_axis_multiplier(-1.0f);
    brake->on_pointer_down(4);
    EXPECT_EQ(vertical(), -1.0f);
    // Both pads write the same axis, so the brake's release puts it at 0 before the other pad is
    // pressed and writes its own 1.
    brake->on_pointer_up(4);
    pad->on_pointer_down(5);
    EXPECT_EQ(vertical(), 1.0f);
}

// --- thumb stick

TEST_F(VirtualInputTest, JoystickTurnsTheDragOffsetIntoTwoAxesWithinItsRange) {
    auto* go = engine::GameObject::create("Stick");
    go->transform()->set_position({200, 100, 0});
    auto* stick = go->add_component<engine::VirtualJoystick>();
    stick->horizontal_axis_name = "TX";
    stick->vertical_axis_name = "TY";
    stick->set_enabled(false);  // takes the new names and centre
    stick->set_enabled(true);
    EXPECT_EQ(stick->center(), engine::Vector2(200, 100));

    // The press itself already counts as an offset: 50 to the right of the centre gives 0.5, which
    // means a range of 100.
    stick->on_pointer_down(7, {250, 100});
    EXPECT_NEAR(engine().input().get_axis("TX"), 0.5f, 1e-6);
    EXPECT_EQ(engine().input().get_axis("TY"), 0.0f);
    stick->on_drag(8, {200, 300});  // another finger: ignored
    stick->on_drag(7, {200, 300});  // beyond the range: held at its edge
    EXPECT_NEAR(engine().input().get_axis("TY"), 1.0f, 1e-6);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(200, 200, 0));
    // The offset (100, 100) is about 141.4 long and is shortened to 100, so each axis gets 70.7 /
    // 100 = 0.707. The limit is a circle, not a square.
    stick->on_drag(7, {300, 200});
    EXPECT_NEAR(engine().input().get_axis("TX"), 0.70710678f, 1e-5);
    EXPECT_NEAR(engine().input().get_axis("TY"), 0.70710678f, 1e-5);
    // Lifting the finger must reset the axes and also move the object back to its centre.
    stick->on_pointer_up(7);
    EXPECT_EQ(engine().input().get_axis("TX"), 0.0f);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(200, 100, 0));

    // Disabling takes the axes out of the registry. Horizontal is checked too, so that changing
    // the names above leaves no axis behind.
    stick->set_enabled(false);
    EXPECT_FALSE(engine().input().has_axis("TX"));
    EXPECT_FALSE(engine().input().has_axis("Horizontal"));
}

// --- touch pad

TEST_F(VirtualInputTest, TouchPadWritesOneFingersDragPerSecondForOneFrame) {
    auto* go = engine::GameObject::create("Pad");
    auto* pad = go->add_component<engine::VirtualTouchPad>();
    pad->horizontal_axis_name = "TX";
    pad->vertical_axis_name = "TY";
    pad->set_enabled(false);  // takes the new names
    pad->set_enabled(true);
    // Runs one frame under the new names before the frame time is read. The expected values below
    // rely on the next step having the same length.
    step();
    const float dt = engine::Time::delta_time();

    pad->on_pointer_down(3, {100, 100});
    pad->on_drag(4, {900, 900});  // another finger: ignored
    // The drag from (100, 100) to (130, 90) is 30 and -10, and dividing by the frame time turns it
    // into a rate per second.
    pad->on_drag(3, {130, 90});
    pad->on_pointer_up(3);  // lifted before the frame: the drag still counts, once
    step();
    EXPECT_NEAR(engine().input().get_axis("TX"), 30.0f / dt, 1e-3);
    EXPECT_NEAR(engine().input().get_axis("TY"), -10.0f / dt, 1e-3);
    // No movement arrived in this frame, so the axis must be written back to 0 and not hold the
    // last rate.
    step();
    EXPECT_EQ(engine().input().get_axis("TX"), 0.0f);
    pad->on_drag(3, {200, 200});  // no finger down
    step();
    EXPECT_EQ(engine().input().get_axis("TX"), 0.0f);

    pad->set_enabled(false);
    EXPECT_FALSE(engine().input().has_axis("TX"));
    EXPECT_FALSE(engine().input().has_axis("TY"));
}

} // namespace
