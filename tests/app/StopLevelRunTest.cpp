// The shipped bus-stop script on a fresh data folder: levels 1 to 5 to their
// end zones, then level 6 with its school stop: the doors open at the stop,
// the three waiting passengers board and are counted once each, the doors
// close and the bus drives on to the win. The win line and the summary carry
// the passengers carried; the level's stars and coins are saved.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class StopLevelRunTest : public app_test::AppRunTest {};

TEST_F(StopLevelRunTest, TheSchoolStopLevelIsWonWithItsPassengersCarried) {
    const std::string out = run(400, "content/scripts/stop_level_win.txt");
    EXPECT_EQ(out.find("cannot"), std::string::npos) << out;
    EXPECT_EQ(out.find("did not finish"), std::string::npos) << out;
    std::smatch stop;
    ASSERT_TRUE(std::regex_search(out, stop, std::regex(R"(stop SchoolStop doors can close passengers 0/(\d+))")))
        << out;
    std::smatch won;
    ASSERT_TRUE(std::regex_search(out, won, std::regex(R"(level 6 won at [0-9.]+ s stars (\d) coins (\d+) passengers (\d+))")))
        << out;
    const int seated = std::stoi(stop[1]) - 3;  // the three boarders come on top of those seated at the start
    EXPECT_GT(seated, 0);
    EXPECT_EQ(std::stoi(won[3]), seated + 3);
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(out, summary, std::regex(R"(summary scene ingame .* passengers (\d+) level 6 coins (\d+))")))
        << out;
    EXPECT_EQ(summary[1], won[3]);
    EXPECT_EQ(stored("level6_nowStars"), std::string(won[1]));
    EXPECT_EQ(stored("level6_isLevelCompleted"), "1");
    EXPECT_EQ(stored("level7_isunlock"), "1");
    EXPECT_EQ(stored("UserData_money"), std::string(summary[2]));
    EXPECT_GT(std::stoi(won[2]), 0);
}

} // namespace
