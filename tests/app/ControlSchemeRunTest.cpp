// The control scheme as a player finds it: the shipped tilt script lists the
// title's buttons, chooses tilt in the settings and steers level 1 by tilting;
// the level's switch steps through the schemes at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "tests/app/ScriptedGameTest.h"

namespace {

using ControlSchemeRunTest = app_test::ScriptedGameTest;

constexpr const char* kTiltScript = "content/scripts/tilt_steer.txt";

TEST_F(ControlSchemeRunTest, TheTiltChosenInTheSettingsSteersLevelOne) {
    ASSERT_TRUE(play(read(kTiltScript), 60)) << runner.waiting_for();
    EXPECT_FALSE(report_has("cannot press"));
    for (const char* line : {"pressable Canvas/Menu/Sound toggle", "pressable Canvas/Menu/Music toggle",
                             "pressable Canvas/Menu/Setting button", "pressable Canvas/Menu/Help button",
                             "pressable Canvas/Menu/Career button", "pressable Canvas/Menu/FreeRide button",
                             "pressable Canvas/SettingPanel/Controls/Tilt button"})
        EXPECT_TRUE(report_has(line)) << line;
    // The settings' buttons are listed only once the panel is open.
    EXPECT_EQ(lines_starting("pressable Canvas/SettingPanel/Close").size(), 1u);
    EXPECT_EQ(engine().prefs().get_int("CtrlType"), 2);
    EXPECT_TRUE(report_has("setting CtrlType 2"));
    // The tilt scheme brings no steering buttons.
    EXPECT_TRUE(report_has("pressable MobileCarControl/Throttle pedal"));
    EXPECT_FALSE(report_has("pressable MobileCarControl/Buttons/Left"));

    engine::GameObject* bus = engine::GameObject::find("car1(Clone)");
    ASSERT_NE(bus, nullptr);
    const engine::Vector3 at = bus->transform()->position();
    // Turned north off the street along z = -40 it started on, heading east.
    EXPECT_GT(at.z + 40.0f, 3.0f) << at.x << " " << at.z;
}

TEST_F(ControlSchemeRunTest, WithTheButtonSchemeTheSameTiltLeavesTheBusOnItsStreet) {
    std::string script = read(kTiltScript);
    const std::string tilt = "Controls/Tilt";
    script.replace(script.find(tilt), tilt.size(), "Controls/Buttons");
    ASSERT_TRUE(play(script, 60)) << runner.waiting_for();
    EXPECT_EQ(engine().prefs().get_int("CtrlType"), 0);
    EXPECT_TRUE(report_has("pressable MobileCarControl/Buttons/Left button"));
    engine::GameObject* bus = engine::GameObject::find("car1(Clone)");
    ASSERT_NE(bus, nullptr);
    EXPECT_NEAR(bus->transform()->position().z, -40.0f, 1.5f);
}

TEST_F(ControlSchemeRunTest, TheLevelsSwitchStepsToTheNextSchemeAndTheControlsFollowAtOnce) {
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) +
                         "after 0.5 click Canvas/HUD/Controls\n"
                         "after 0.2 list MobileCarControl\n"
                         "after 0.2 click Canvas/HUD/Controls\n"
                         "after 0.2 click Canvas/HUD/Controls\n"
                         "after 0.2 list MobileCarControl\n",
                     40))
        << runner.waiting_for();
    EXPECT_FALSE(report_has("cannot press"));
    const auto settings = lines_starting("setting CtrlType ");
    ASSERT_EQ(settings.size(), 3u);
    // Buttons (0) to wheel, tilt, and round to buttons again.
    EXPECT_EQ(settings[0].rfind("setting CtrlType 1 at", 0), 0u);
    EXPECT_EQ(settings[1].rfind("setting CtrlType 2 at", 0), 0u);
    EXPECT_EQ(settings[2].rfind("setting CtrlType 0 at", 0), 0u);
    EXPECT_EQ(lines_starting("pressable MobileCarControl/SteeringWheel wheel").size(), 1u);
    EXPECT_EQ(lines_starting("pressable MobileCarControl/Buttons/Left button").size(), 1u);
    EXPECT_EQ(engine().prefs().get_int("CtrlType"), 0);
}

} // namespace
