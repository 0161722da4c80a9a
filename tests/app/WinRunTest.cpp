// The shipped win script run twice on one data folder: the title's help, the
// help screen's play button and the level list's level 1 icon open the level
// both times; the first win pays the stars' coins, the replay with no new
// stars pays nothing, and the saved progress is the first win's; the list
// pays level 1's reward item once, when it opens after the win.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class WinRunTest : public app_test::AppRunTest {
protected:
    std::string run() { return AppRunTest::run(90, "content/scripts/level1_win.txt"); }
    // The coins the win line reports; -1 without a win line.
    static int won_coins(const std::string& out) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex(R"(level 1 won at [0-9.]+ s stars 3 coins (\d+))"))) return -1;
        return std::stoi(m[1]);
    }
    static int summary_coins(const std::string& out) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex(R"(summary scene ingame .* coins (\d+) time)"))) return -1;
        return std::stoi(m[1]);
    }
};

TEST_F(WinRunTest, TheLevelListStartsLevelOneOnAFreshAndOnAUsedDataFolder) {
    const std::string first = run();
    for (const char* scene : {"scene Help at ", "scene LevelSelect at ", "scene ingame at "})
        EXPECT_NE(first.find(scene), std::string::npos) << scene << "\n" << first;
    const int paid = won_coins(first);
    EXPECT_GT(paid, 0) << first;
    // The shipped user row starts with 500 coins.
    const int coins = summary_coins(first);
    EXPECT_EQ(coins, 500 + paid) << first;
    EXPECT_EQ(stored("level1_isLevelCompleted"), "1");
    EXPECT_EQ(stored("level1_nowStars"), "3");
    EXPECT_EQ(stored("level2_isunlock"), "1");
    const std::string money = stored("UserData_money");
    ASSERT_FALSE(money.empty());
    EXPECT_EQ(std::stoi(money), coins);

    const std::string second = run();
    EXPECT_NE(second.find("scene LevelSelect at "), std::string::npos) << second;
    EXPECT_EQ(won_coins(second), 0) << second;
    // The level list pays the finished level 1's reward item (50 coins) once, when it opens again.
    EXPECT_NE(second.find("coins +50 (reward) now " + std::to_string(coins + 50)), std::string::npos) << second;
    EXPECT_EQ(summary_coins(second), coins + 50) << second;
    EXPECT_EQ(stored("UserData_money"), std::to_string(coins + 50));
    EXPECT_EQ(stored("level1_hadRewarded"), "1");
    EXPECT_EQ(stored("level1_nowStars"), "3");
}

} // namespace
