// The shipped scripts of the level kinds beyond the first streets, each from
// a fresh data folder with its level open: the cargo level (both bays held
// while the crates are loaded and unloaded), the road-tile level (out of the
// city onto the country road and into its end) and a level with traffic
// (cars about from 3 s after the start). Each is won with its stars saved.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class LevelKindsRunTest : public app_test::AppRunTest {
protected:
    // Plays the script and returns its output; the level was won and saved.
    std::string Win(const std::string& script, int level) {
        const std::string out = run(300, script);
        EXPECT_EQ(out.find("cannot"), std::string::npos) << out;
        EXPECT_EQ(out.find("did not finish"), std::string::npos) << out;
        EXPECT_EQ(out.find("failed at"), std::string::npos) << out;
        std::smatch won;
        EXPECT_TRUE(std::regex_search(out, won,
                                      std::regex("level " + std::to_string(level) + R"( won at [0-9.]+ s stars (\d) )")))
            << out;
        if (!won.empty()) EXPECT_EQ(stored("level" + std::to_string(level) + "_nowStars"), std::string(won[1]));
        EXPECT_EQ(stored("level" + std::to_string(level) + "_isLevelCompleted"), "1");
        return out;
    }
};

TEST_F(LevelKindsRunTest, TheCargoLevelIsWonAfterLoadingAndUnloadingItsCrates) {
    const std::string out = Win("content/scripts/cargo_level_win.txt", 29);
    const auto loaded = out.find("task 1 completed: TASK1 Load the crates at the warehouse");
    const auto unloaded = out.find("task 2 completed: TASK2 Unload them at the market");
    ASSERT_NE(loaded, std::string::npos) << out;
    ASSERT_NE(unloaded, std::string::npos) << out;
    EXPECT_LT(loaded, unloaded);
    EXPECT_LT(unloaded, out.find("level 29 won"));
}

TEST_F(LevelKindsRunTest, TheRoadTileLevelIsWonAtTheEndOfItsCountryRoad) {
    const std::string out = Win("content/scripts/road_tile_level_win.txt", 33);
    EXPECT_NE(out.find("node Bend--Done"), std::string::npos) << out;
    EXPECT_LT(out.find("node Bend--Done"), out.find("level 33 won"));
}

TEST_F(LevelKindsRunTest, TheTrafficLevelIsWonWithCarsOnTheStreets) {
    const std::string out = Win("content/scripts/traffic_level_win.txt", 32);
    std::smatch cars;
    ASSERT_TRUE(std::regex_search(out, cars, std::regex(R"(summary scene ingame .* cars (\d+) pedestrians)"))) << out;
    EXPECT_GT(std::stoi(cars[1]), 0);
    EXPECT_NE(out.find("stop CrossingStop doors can close passengers 2/"), std::string::npos) << out;
}

} // namespace
