/*
 * Checks that held keys drive the named axes and share them with on-screen controls. The fixture
 * installs KeyboardControls into the engine, and hold() changes keys and then runs a frame so that
 * the axes follow. A pedal is a virtual axis registered under the same name; the keyboard's value
 * stands beside it, and reading the axis gives the one of larger magnitude.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/KeyboardControls.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class KeyboardControlsTest : public testing_support::EngineTest {
protected:
    KeyboardControlsTest() { KeyboardControls::install(engine()); }
    // Changes all the keys before the single step, so the keys of one case go down, or with false
    // come up, in the same frame.
    void hold(std::initializer_list<KeyCode> keys, bool held = true) {
        for (KeyCode k : keys) engine().input().set_key(k, held);
        step();
    }
};

TEST_F(KeyboardControlsTest, ArrowsWasdAndSpaceDriveTheAxes) {
    struct Case {
        const char* what;
        std::initializer_list<KeyCode> keys;
        float horizontal, vertical, jump;
    } cases[] = {
        {"up arrow", {KeyCode::UpArrow}, 0, 1, 0},
        {"S", {KeyCode::S}, 0, -1, 0},
        {"left arrow", {KeyCode::LeftArrow}, -1, 0, 0},
        {"D", {KeyCode::D}, 1, 0, 0},
        {"left and right cancel", {KeyCode::LeftArrow, KeyCode::D}, 0, 0, 0},
        {"W and right arrow together", {KeyCode::W, KeyCode::RightArrow}, 1, 1, 0},
        {"space", {KeyCode::Space}, 0, 0, 1},
    };
    Input& in = engine().input();
    for (const Case& c : cases) {
        hold(c.keys);
        EXPECT_EQ(in.get_axis("Horizontal"), c.horizontal) << c.what;
        EXPECT_EQ(in.get_axis("Vertical"), c.vertical) << c.what;
        EXPECT_EQ(in.get_axis("Jump"), c.jump) << c.what;
        // Keys stay held until they are set back, so a case must release its own; an up arrow
        // still down would spoil the -1 expected of S.
        hold(c.keys, false);
        EXPECT_EQ(in.get_axis("Vertical"), 0) << c.what << " released";
    }
}

TEST_F(KeyboardControlsTest, KeysCombineWithAnOnScreenPedalTheLargerMagnitudeWins) {
    Input& in = engine().input();
    auto pedal = std::make_shared<VirtualAxis>("Vertical");
    ASSERT_TRUE(in.virtual_input().register_axis(pedal));
    // The pedal is updated only this once. Its 0.5 must last through all the frames below,
    // although the keyboard writes the same axis.
    pedal->update(0.5f);
    step();
    EXPECT_FLOAT_EQ(in.get_axis("Vertical"), 0.5f);  // no key: the pedal alone
    hold({KeyCode::DownArrow});
    EXPECT_FLOAT_EQ(in.get_axis("Vertical"), -1.0f);  // the key is the larger
    hold({KeyCode::DownArrow}, false);
    EXPECT_FLOAT_EQ(in.get_axis("Vertical"), 0.5f);  // released: the pedal is back, not wiped
    EXPECT_FLOAT_EQ(pedal->value(), 0.5f);
}

TEST_F(KeyboardControlsTest, APedalRegisteredAfterTheKeyboardWroteTheAxisStillTakesIt) {
    step();  // the keyboard has written every axis it drives (0: no key held)
    Input& in = engine().input();
    auto pedal = std::make_shared<VirtualAxis>("Vertical");
    // The keyboard's earlier write must not count as a registration of the name, or the pedal
    // would be refused with an error.
    EXPECT_TRUE(in.virtual_input().register_axis(pedal));
    EXPECT_EQ(log().count(LogLevel::Error), 0);
    pedal->update(-0.6f);
    // The keyboard reports 0 again in this frame, and the pedal's -0.6 has the larger magnitude
    // and wins.
    step();
    EXPECT_FLOAT_EQ(in.get_axis("Vertical"), -0.6f);
    in.virtual_input().set_axis("Jump", 0.4f);  // writing by name makes a handle beside the source
    EXPECT_FLOAT_EQ(in.get_axis("Jump"), 0.4f);
}

} // namespace
