// The shipped driving script: level 1 from a fresh start, the engine button,
// the welcome tip, then the throttle pedal held for 10 s. The run's summary
// carries the bus's speed and the distance it covered.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/ScriptRunner.h"
#include "tests/app/AppRunTest.h"

namespace {

using DriveRunTest = app_test::AppRunTest;

TEST_F(DriveRunTest, HoldingTheThrottleDrivesTheBusForwardThroughTheGears) {
    std::string out = run(40, "content/scripts/level1_drive.txt");
    std::smatch m;
    const std::regex summary(R"(summary scene ingame bus (\S+) speed ([0-9.]+) km/h distance ([0-9.]+) m)");
    ASSERT_TRUE(std::regex_search(out, m, summary)) << out;
    EXPECT_GT(std::stod(m[2]), 20.0) << out;
    EXPECT_GT(std::stod(m[3]), 30.0) << out;
    // Forward: the automatic gearbox went up through the drive gears, never into reverse.
    EXPECT_NE(out.find(" gear 2 "), std::string::npos) << out;
    EXPECT_EQ(out.find(" gear R "), std::string::npos) << out;
    EXPECT_EQ(out.find("cannot press"), std::string::npos) << out;
}

TEST(ScriptHoldStep, NeedsAPathAndATimeThatIsNotNegative) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"hold Panel/Throttle 10", true},
        {"after 1 hold Panel/Throttle 0.5", true},
        {"hold Panel/Throttle", false},
        {"hold Panel/Throttle -1", false},
        {"hold Panel/Throttle soon", false},
    };
    for (const Case& c : cases) {
        busgame::ScriptRunner runner;
        std::string error;
        EXPECT_EQ(runner.load(c.line, error), c.ok) << c.line << ": " << error;
    }
}

} // namespace
