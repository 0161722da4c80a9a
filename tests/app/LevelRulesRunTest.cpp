// The shipped level-rule scripts on fresh data folders: level 2 failed by the
// roadworks behind its start and then won with its distance task done; a
// free ride through three check points paid when it is ended; and the school
// level's cut-scene, skipped during its camera flight.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class LevelRulesRunTest : public app_test::AppRunTest {
protected:
    static int Count(const std::string& out, const std::string& text) {
        int n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
        return n;
    }
    static void Clean(const std::string& out) {
        EXPECT_EQ(out.find("cannot"), std::string::npos) << out;
        EXPECT_EQ(out.find("did not come"), std::string::npos) << out;
    }
};

TEST_F(LevelRulesRunTest, LevelTwoFailsInItsRoadworksAndIsWonWithItsDistanceTask) {
    const std::string out = run(200, "content/scripts/level_rules.txt");
    Clean(out);
    const auto crash = out.find("dead zone RoadworksBehind entered");
    const auto failed = out.find("level 2 failed");
    const auto task = out.find("task 3 completed: TASK3 Drive 100 m down the street");
    const auto won = out.find("level 2 won");
    ASSERT_NE(crash, std::string::npos) << out;
    ASSERT_NE(failed, std::string::npos) << out;
    ASSERT_NE(task, std::string::npos) << out;
    ASSERT_NE(won, std::string::npos) << out;
    EXPECT_LT(crash, failed);
    EXPECT_LT(failed, task);
    EXPECT_LT(task, won);
    EXPECT_EQ(stored("level2_isLevelCompleted"), "1");
}

TEST_F(LevelRulesRunTest, AFreeRidePaysItsCheckPointsWhenItEnds) {
    const std::string out = run(200, "content/scripts/free_ride_checkpoints.txt");
    Clean(out);
    EXPECT_EQ(Count(out, "notification TriggerCheckPoint"), 3) << out;
    std::smatch paid;
    ASSERT_TRUE(std::regex_search(out, paid, std::regex(R"(coins \+60 \([a-z ]+\) now (\d+))"))) << out;
    EXPECT_EQ(stored("UserData_money"), std::string(paid[1]));
    EXPECT_EQ(Count(out, "coins +60"), 1);
}

TEST_F(LevelRulesRunTest, TheSchoolCutSceneIsSkippedAndTheLevelGoesOnToTheWin) {
    const std::string out = run(400, "content/scripts/school_intro.txt");
    Clean(out);
    const auto started = out.find("school cut-scene SchoolPoint students 15");
    const auto skipped = out.find("school cut-scene skipped");
    const auto over = out.find("school cut-scene over");
    const auto won = out.find("level 6 won");
    ASSERT_NE(started, std::string::npos) << out;
    ASSERT_NE(skipped, std::string::npos) << out;
    ASSERT_NE(over, std::string::npos) << out;
    ASSERT_NE(won, std::string::npos) << out;
    EXPECT_LT(started, skipped);
    EXPECT_LT(skipped, over);
    EXPECT_LT(over, won);
}

} // namespace

namespace {

// The shipped film of the school stop plays through; while the cut-scene runs
// the HUD's shadow choice and the minimap are hidden with the rest of the
// game's controls.
TEST_F(LevelRulesRunTest, TheSchoolStopFilmShowsTheCutSceneWithoutTheShadowChoice) {
    const std::string out = run(90, "content/scripts/school_stop_film.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    const auto cut = out.find("school cut-scene SchoolPoint");
    ASSERT_NE(cut, std::string::npos) << out;
    const auto over = out.find("school cut-scene over", cut);
    ASSERT_NE(over, std::string::npos) << out;
    const std::string during = out.substr(cut, over - cut);
    EXPECT_EQ(during.find("pressable Canvas/ProMode/"), std::string::npos) << during;
    EXPECT_EQ(during.find("Canvas/HUD/MiniMap"), std::string::npos) << during;
    EXPECT_NE(during.find("pressable Canvas/HUD/Skip"), std::string::npos) << during;
}

} // namespace
