// The report lines for what a player sees change, played as a player would:
// the level 1 win (tip, pause, controls, the win dialog and its coins), the
// title's switches, the camera views, and the speed figure while reversing
// into the city's edge.

#include <gtest/gtest.h>

#include <deque>
#include <regex>
#include <string>

#include "tests/app/ScriptedGameTest.h"

namespace {

using ReportLinesRunTest = app_test::ScriptedGameTest;

// The position of the first report line starting with the text (-1: none).
long first(const std::deque<std::string>& lines, const std::string& head) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0) return static_cast<long>(i);
    return -1;
}

TEST_F(ReportLinesRunTest, TheLevelOneWinReportsEachChangeInTheOrderThePlayerSeesIt) {
    ASSERT_TRUE(play(read("content/scripts/level1_win.txt"), 60)) << runner.waiting_for();
    const auto& lines = engine().report().lines();
    const char* order[] = {"bus car1(Clone) engine on", "dialog Tip opened", "controls on", "dialog Tip closed",
                           "resumed", "level 1 won", "dialog Win opened", "coins +"};
    long previous = -1;
    for (const char* head : order) {
        const long at = first(lines, head);
        EXPECT_GT(at, previous) << head;
        previous = at;
    }
    // The engine line comes from the player's start, after the engine button.
    EXPECT_EQ(lines_starting("bus car1(Clone) engine on").size(), 1u);
    // The tip holds the game: paused while it shows.
    EXPECT_LT(first(lines, "paused"), first(lines, "dialog Tip closed"));

    // The coins line carries the change, its reason and the balance the summary shows.
    const auto coins = lines_starting("coins ");
    ASSERT_EQ(coins.size(), 1u);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(coins[0], m, std::regex(R"(^coins \+(\d+) \(level reward\) now (\d+) at )"))) << coins[0];
    std::smatch won;
    ASSERT_TRUE(std::regex_search(lines[static_cast<std::size_t>(first(lines, "level 1 won"))], won,
                                  std::regex(R"(coins (\d+))")));
    EXPECT_EQ(m[1].str(), won[1].str());
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(summaries[0].find(" paused yes timer "), std::string::npos) << summaries[0];
    EXPECT_TRUE(std::regex_search(summaries[0], std::regex(" dialog Win passengers \\d+ level 1 coins " + m[2].str() + "( |$)")))
        << summaries[0];
}

TEST_F(ReportLinesRunTest, SwitchesAndCameraViewsAreReportedOncePerChange) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Music\n"
                     "after 0.5 click Canvas/Menu/Sound\n"
                     "after 0.5 click Canvas/Menu/Sound\n"
                     "after 0.5 click Canvas/Menu/Career\n"
                     "wait scene ingame within 20\n"
                     "after 0.5 click Canvas/EnginButton\n"
                     "after 2.5 click Tip/Panel\n"
                     "after 0.5 click Canvas/HUD/CameraNext\n"
                     "after 2.5 click Canvas/HUD/CameraNext\n"  // after the fade into the driver's view
                     "after 2.5 print\n",
                     40))
        << runner.waiting_for();
    EXPECT_EQ(lines_starting("setting AudioManager_MusicVolume 0 at").size(), 1u);
    EXPECT_EQ(lines_starting("setting AudioManager_SfxVolume 0 at").size(), 1u);
    EXPECT_EQ(lines_starting("setting AudioManager_SfxVolume 1 at").size(), 1u);
    // The music stays off in the level: no second line for it.
    EXPECT_EQ(lines_starting("setting AudioManager_MusicVolume").size(), 1u);
    const auto cameras = lines_starting("camera ");
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].rfind("camera FirstCamera at", 0), 0u) << cameras[0];
    EXPECT_EQ(cameras[1].rfind("camera Camera1 at", 0), 0u) << cameras[1];
}

TEST_F(ReportLinesRunTest, ReversingToTheWallTheSpeedMatchesTheDistanceCovered) {
    // Long enough to reach the grown city's ring wall behind the start.
    std::string script = std::string(app_test::kIntoLevelOne) + "after 0.5 axis Vertical -1\n";
    for (int i = 0; i < 50; ++i) script += "after 1 print\n";
    ASSERT_TRUE(play(script, 80)) << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 50u);
    const std::regex figures(R"(speed ([0-9.]+) km/h distance ([0-9.]+) m)");
    float last = -1, lastSpeed = 0;
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(summaries[i], m, figures)) << summaries[i];
        const float speed = std::stof(m[1]) / 3.6f, distance = std::stof(m[2]);
        if (last >= 0) {
            // Metres in the second before, against the mean of the speeds at its ends
            // (the same as either while the speed holds; the second of hitting the wall between).
            const float covered = distance - last;
            EXPECT_NEAR(0.5f * (speed + lastSpeed), covered, 1.5f + 0.5f * covered) << summaries[i];
        }
        last = distance;
        lastSpeed = speed;
    }
    // The bus backed up to the city's edge and stays there, pushing.
    EXPECT_TRUE(engine().report().contains("gear R"));
    EXPECT_NE(summaries.back().find(" speed 0.0 km/h"), std::string::npos) << summaries.back();
    EXPECT_GT(last, 10.0f);
}

} // namespace
