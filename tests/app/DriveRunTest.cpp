// The shipped driving script: level 1 from a fresh start, the engine button,
// the welcome tip, then the throttle pedal held for 10 s. The run's summary
// carries the bus's speed and the distance it covered.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"

namespace {

class DriveRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    DriveRunTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("busgame-drive-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~DriveRunTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string run(double seconds, const std::string& script) {
        busgame::AppOptions o;
        o.seconds = seconds;
        o.data_dir = dir.string();
        o.script = script;
        testing::internal::CaptureStdout();
        busgame::GameApp::run(o);
        return testing::internal::GetCapturedStdout();
    }
};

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
