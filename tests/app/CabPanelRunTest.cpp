// The cab panel script: the indicator and the wipers switched on from the
// panel feed the task record only while they run, and the summary shows it.

#include <regex>
#include <string>

#include "app/AppRunTest.h"

namespace {

using CabPanelRunTest = app_test::AppRunTest;

TEST_F(CabPanelRunTest, IndicatorAndWiperTimesReachTheSummary) {
    std::string out = run(40, "content/scripts/cab_panel.txt");
    std::smatch m;
    const std::regex summary(
        R"(summary scene ingame bus \S+ speed [0-9.]+ km/h distance ([0-9.]+) m tasks left ([0-9.]+) s right ([0-9.]+) s hazard ([0-9.]+) s wiper ([0-9.]+) s top speed [0-9.]+ s distance ([0-9.]+) m hits \d+)");
    ASSERT_TRUE(std::regex_search(out, m, summary)) << out;
    // The indicator ran for the 6 s of driving (switched off before the last 2 s), the wipers to the end.
    EXPECT_NEAR(std::stod(m[2]), 6.1, 0.3) << out;
    EXPECT_NEAR(std::stod(m[5]), 8.1, 0.3) << out;
    EXPECT_EQ(std::stod(m[3]), 0.0);
    EXPECT_EQ(std::stod(m[4]), 0.0);
    // The cab counts the same ground distance as the bus's trip report.
    EXPECT_GT(std::stod(m[6]), 20.0) << out;
    EXPECT_NEAR(std::stod(m[6]), std::stod(m[1]), 1.0) << out;
    EXPECT_EQ(out.find("cannot press"), std::string::npos) << out;
}

} // namespace
