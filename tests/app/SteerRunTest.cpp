// Steering by script: level 1 from the title with the throttle pedal pressed
// (not held by a blocking step) while the script's axis turns the wheel. The
// on-screen steering writes its axis every frame; the script's value must
// still steer the bus off the street it starts on.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

class SteerRunTest : public testing_support::EngineTest {
protected:
    SteerRunTest() { content::register_content(engine()); }

    // Plays the script from the first scene until it ends (at most `seconds`).
    void play(const std::string& script, double seconds) {
        std::string error;
        ASSERT_TRUE(runner.load(script, error)) << error;
        engine().scenes().load_scene(0);
        engine().send_application_focus(true);
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && !runner.finished() && !runner.failed(); ++i) {
            step();
            runner.advance(engine(), [] {});
        }
        ASSERT_TRUE(runner.finished()) << runner.waiting_for();
    }
    bool report_has(const std::string& text) { return engine().report().contains(text); }

    busgame::ScriptRunner runner;
};

// The bus starts on the southern street heading east (+x).
constexpr const char* kToLevel =
    "wait scene Cover\n"
    "after 0.5 click Canvas/Menu/Career\n"
    "wait scene ingame\n"
    "after 0.5 click Canvas/EnginButton\n"
    "after 2.5 click Tip/Panel\n"
    "after 0.5 press MobileCarControl/Throttle\n";

struct Turn {
    const char* steer;
    float sign;  // of the turn towards +z (north): steering left turns north
};

void PrintTo(const Turn& t, std::ostream* os) { *os << "steer " << t.steer; }

class SteerTurnTest : public SteerRunTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(SteerTurnTest, TheScriptsAxisSteersWhileTheThrottleIsPressed) {
    const Turn& c = GetParam();
    play(std::string(kToLevel) + "after 6 axis Horizontal " + c.steer +
             "\n"
             "after 3 axis Horizontal 0\n"
             "after 3 release MobileCarControl/Throttle\n"
             "after 0.5 release MobileCarControl/Throttle\n",
         40);
    EXPECT_FALSE(report_has("cannot press"));
    // Only the second release finds nothing pressed.
    EXPECT_TRUE(report_has("script line 10: cannot release MobileCarControl/Throttle, nothing is pressed"));
    EXPECT_FALSE(report_has("script line 9: cannot release"));
    engine::GameObject* bus = engine::GameObject::find("car1(Clone)");
    ASSERT_NE(bus, nullptr);
    const engine::Vector3 at = bus->transform()->position();
    const engine::Vector3 facing = bus->transform()->forward();
    // Off the straight line along z = -40, and turned well away from east.
    EXPECT_GT(c.sign * (at.z + 40.0f), 4.0f) << at.x << " " << at.z;
    EXPECT_GT(c.sign * facing.z, 0.5f) << facing.x << " " << facing.z;
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, SteerTurnTest, ::testing::Values(Turn{"-1", 1.0f}, Turn{"1", -1.0f}),
                         [](const ::testing::TestParamInfo<Turn>& info) { return info.param.sign > 0 ? "Left" : "Right"; });

// Two fingers: the throttle stays pressed while a second finger holds a
// steering button, then lets it go; the bus drives on and turns that way.
TEST_P(SteerTurnTest, ASecondFingerHoldsASteeringButtonWhileTheThrottleIsPressed) {
    const Turn& c = GetParam();
    const std::string button = std::string("MobileCarControl/Buttons/") + (c.sign > 0 ? "Left" : "Right");
    play(std::string(kToLevel) + "after 6 press " + button + "\nafter 3 release " + button +
             "\nafter 3 release MobileCarControl/Throttle\n",
         40);
    EXPECT_FALSE(report_has("cannot press"));
    EXPECT_FALSE(report_has("cannot release"));
    engine::GameObject* bus = engine::GameObject::find("car1(Clone)");
    ASSERT_NE(bus, nullptr);
    const engine::Vector3 at = bus->transform()->position();
    const engine::Vector3 facing = bus->transform()->forward();
    EXPECT_GT(c.sign * (at.z + 40.0f), 4.0f) << at.x << " " << at.z;
    EXPECT_GT(c.sign * facing.z, 0.5f) << facing.x << " " << facing.z;
}

TEST(ScriptPressSteps, TakeOnePath) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"press Panel/Throttle", true},
        {"after 2 release Panel/Throttle", true},
        {"press", false},
        {"release Panel/Throttle 3", false},
    };
    for (const Case& c : cases) {
        busgame::ScriptRunner runner;
        std::string error;
        EXPECT_EQ(runner.load(c.line, error), c.ok) << c.line << ": " << error;
    }
}

} // namespace
