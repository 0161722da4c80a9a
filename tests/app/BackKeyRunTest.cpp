// The back key (Escape, the phone's back button) in every scene with a way
// back: the help screen and the level list go back to the title, the level
// pauses and resumes, and the title opens its exit dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "services/ads/InterstitalHouseAdPanel.h"
#include "tools/console/DeveloperTools.h"
#include "tests/app/ScriptedGameTest.h"
#include "world/route/TrafficNavigation.h"

namespace {

using BackKeyRunTest = app_test::ScriptedGameTest;

TEST_F(BackKeyRunTest, HelpAndTheLevelListStepBackToTheTitle) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Help\n"
                     "wait scene Help within 5\n"
                     "after 0.5 key Escape\n"
                     "wait scene Cover within 5\n"
                     "after 0.5 click Canvas/Menu/Help\n"
                     "wait scene Help within 5\n"
                     "after 0.5 click Canvas/HelpPanel/Play\n"
                     "wait scene LevelSelect within 5\n"
                     "after 0.5 key Escape\n"
                     "wait scene Cover within 5\n",
                     40))
        << runner.waiting_for();
    EXPECT_EQ(lines_starting("scene Cover at").size(), 3u);
}

TEST_F(BackKeyRunTest, InTheLevelItPausesAndResumes) {
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) +
                         "after 1 key Escape\n"
                         "wait line paused within 2\n"
                         "after 1 print\n"
                         "after 0 key Escape\n"
                         "wait line resumed within 2\n"
                         "after 0.5 print\n",
                     40))
        << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_NE(summaries[0].find(" paused yes "), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[1].find(" paused no "), std::string::npos) << summaries[1];
    // The guidance switch counts the presses, but its readout is a developer's (--dev) only.
    for (const auto& call : engine::gui().calls())
        EXPECT_EQ(call.text.find("to Toggle"), std::string::npos) << call.text;
}

TEST_F(BackKeyRunTest, ADevelopersRunShowsTheGuidanceSwitchsPressCount) {
    tools::DeveloperTools::Enable();
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) + "after 1 key Escape\nafter 0.3 print\n", 40))
        << runner.waiting_for();
    bool shown = false;
    for (const auto& call : engine::gui().calls()) shown = shown || call.text.find("to Toggle") != std::string::npos;
    EXPECT_TRUE(shown);
}

// Ten quick presses switch route guidance off. The first pauses the level
// and the rest are guidance's alone (the second comes while the pause panel
// is still sliding in), so the panel opens once and stays; a lone press after
// the series resumes as ever.
TEST_F(BackKeyRunTest, TenQuickPressesSwitchGuidanceAndPauseOnlyOnce) {
    std::string script = app_test::kIntoLevelOne;
    for (int i = 0; i < 10; ++i) script += "after 0.2 key Escape\n";
    script += "after 0.5 print\n"
              "after 1.5 key Escape\n"
              "wait line resumed within 2\n"
              "after 0.5 print\n";
    ASSERT_TRUE(play(script, 60)) << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_NE(summaries[0].find(" paused yes "), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[1].find(" paused no "), std::string::npos) << summaries[1];
    EXPECT_EQ(lines_starting("dialog Pause opened").size(), 1u);
    auto* guidance = engine().find_object_of_type<TrafficNavigation>(true);
    ASSERT_TRUE(guidance);
    EXPECT_FALSE(guidance->enabled()) << "the tenth press switched guidance off";
}

TEST_F(BackKeyRunTest, OnTheTitleItOpensTheExitDialogUntilItIsClosed) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 key Escape\n"
                     "wait line dialog ExitGame opened within 2\n"
                     "after 0.5 print\n"
                     "after 0 click ExitGame/Panel/No\n"
                     "wait line dialog ExitGame closed within 2\n"
                     "after 0.5 print\n",
                     20))
        << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_NE(summaries[0].find(" dialog ExitGame"), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[1].find(" dialog none"), std::string::npos) << summaries[1];
}

} // namespace

namespace {

// The back key script: every screen and panel of a first game steps back once
// a press, and only the title asks to leave (the script waits for each step).
TEST_F(BackKeyRunTest, EveryPanelAndScreenStepsBackOnceAPress) {
    ASSERT_TRUE(play(read("content/scripts/back_key.txt"), 120)) << runner.waiting_for();
    // Asked to leave once only: on the title with nothing open.
    EXPECT_EQ(lines_starting("dialog ExitGame opened").size(), 1u);
    // The pause panel opened from the back key twice at most (once by the key, once by its button).
    EXPECT_EQ(lines_starting("dialog Pause opened").size(), 2u);
    // The paint tab's list took presses before the back key and none after it
    // (the tabs' list comes between the two lists of the paint panel).
    const auto& lines = engine().report().lines();
    auto tabs = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("pressable Canvas/Screen/Tabs/", 0) == 0; });
    ASSERT_NE(tabs, lines.end());
    auto is_paint = [](const std::string& l) { return l.rfind("pressable Canvas/Screen/PaintPanel/", 0) == 0; };
    EXPECT_GT(std::count_if(lines.begin(), tabs, is_paint), 0);
    EXPECT_EQ(std::count_if(tabs, lines.end(), is_paint), 0);
    ASSERT_FALSE(summaries.empty());
    EXPECT_NE(summaries.back().find(" dialog none"), std::string::npos) << summaries.back();
}

// Dialogs over a level driven with the throttle held: while each shows, a
// player can press only the dialog's own buttons.
TEST_F(BackKeyRunTest, DialogsOverTheDrivingLevelLeaveOnlyTheirOwnButtonsPressable) {
    ASSERT_TRUE(play(read("content/scripts/dialogs_over_driving.txt"), 60)) << runner.waiting_for();
    const std::map<std::string, std::vector<std::string>> own = {
        {"Pause", {"Canvas/Pause/"}},
        {"BigMap", {"Canvas/HUD/MiniMap"}},
        {"ScreenshotBrowser", {"Canvas/ScreenshotBrowser/"}},
        {"ScreenshotPopup", {"Canvas/ScreenshotPopup/"}},
    };
    std::string open;
    std::map<std::string, int> listed;
    for (const auto& line : engine().report().lines()) {
        if (line.rfind("dialog ", 0) == 0 && line.find(" opened") != std::string::npos)
            open = line.substr(7, line.find(' ', 7) - 7);
        if (line.rfind("pressable ", 0) != 0) continue;
        ASSERT_TRUE(own.count(open)) << "pressable with no dialog open: " << line;
        const std::string path = line.substr(10);
        bool mine = false;
        for (const auto& prefix : own.at(open)) mine = mine || path.rfind(prefix, 0) == 0;
        EXPECT_TRUE(mine) << open << " leaves " << path << " pressable";
        ++listed[open];
    }
    EXPECT_EQ(listed.size(), own.size());
}

} // namespace

namespace {

// Before the engine is started the key and the pause button pause the level,
// and the key resumes it again.
TEST_F(BackKeyRunTest, BeforeTheEngineStartsTheKeyAndThePauseButtonPause) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Career\n"
                     "wait scene ingame within 20\n"
                     "after 0.3 key Escape\n"
                     "wait line dialog Pause opened within 2\n"
                     "after 0.5 print\n"
                     "after 0 key Escape\n"
                     "wait line dialog Pause closed within 2\n"
                     "after 0.5 click Canvas/HUD/Pause\n"
                     "wait line dialog Pause opened within 2\n"
                     "after 0.5 click Canvas/Pause/Resume\n"
                     "wait line dialog Pause closed within 2\n",
                     40))
        << runner.waiting_for();
    ASSERT_FALSE(summaries.empty());
    EXPECT_NE(summaries[0].find(" paused yes "), std::string::npos) << summaries[0];
    EXPECT_FALSE(report_has("engine on"));
}

// The win panel: the key takes the level's reward while it waits for a
// choice, closes the new-games panel opened over it, and then leaves; the
// reward is paid once.
TEST_F(BackKeyRunTest, OnTheWinPanelItTakesTheRewardClosesTheNewGamesPanelAndLeaves) {
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) +
                         "after 0.5 hold MobileCarControl/Throttle 24\n"
                         "after 1 key Escape\n"
                         "wait line coins + within 3\n",
                     60))
        << runner.waiting_for();
    auto* panel = InterstitalHouseAdPanel::instance.get();
    ASSERT_NE(panel, nullptr);
    panel->ShowNewGamesPanel(nullptr, false, false);
    ASSERT_TRUE(play_on("wait line dialog NewGamesPanel opened within 2\n"
                        "after 0.5 list\n"
                        "after 0.5 key Escape\n"
                        "wait line dialog NewGamesPanel closed within 2\n"
                        "after 0.5 key Escape\n"
                        "wait line scene Loading within 3\n",
                        20))
        << runner.waiting_for();
    EXPECT_EQ(lines_starting("coins +").size(), 1u);
    // While it shows, only the new-games panel takes a press.
    const auto listed = lines_starting("pressable ");
    ASSERT_FALSE(listed.empty());
    for (const auto& line : listed)
        EXPECT_EQ(line.rfind("pressable Canvas/NewGamesPanel/", 0), 0u) << line;
}

// The free ride's result: left by the key before its reward was taken, it pays
// the check points' coins once on the way to the garage.
TEST_F(BackKeyRunTest, TheFreeRideResultLeftByTheKeyPaysItsCoinsOnce) {
    std::string script = read("content/scripts/free_ride_checkpoints.txt");
    const std::string take = "after 3 click Canvas/Result/Reward/Compare/TakeBase\n";
    const auto at = script.find(take);
    ASSERT_NE(at, std::string::npos);
    script = script.substr(0, at) + "wait line dialog Result opened within 5\nafter 1 key Escape\nwait scene Garage within 10\n";
    ASSERT_TRUE(play(script, 150)) << runner.waiting_for();
    const auto paid = lines_starting("coins +");
    std::size_t rewards = 0;
    for (const auto& line : paid) rewards += line.find("(video reward)") == std::string::npos;
    // The day's bonus, then the ride's check points.
    EXPECT_EQ(rewards, 2u);
    EXPECT_EQ(paid.back().rfind("coins +60 ", 0), 0u) << paid.back();
}

// The flying gift's offer: the key says no and the level goes on.
TEST_F(BackKeyRunTest, TheGiftsOfferIsDeclinedByTheKey) {
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) +
                         "after 121 click GiftCanvas/FlyGift/Gift\n"
                         "wait line dialog GiftDialog opened within 2\n"
                         "after 0.5 key Escape\n"
                         "wait line dialog GiftDialog closed within 2\n"
                         "after 0.5 print\n",
                     140))
        << runner.waiting_for();
    ASSERT_FALSE(summaries.empty());
    EXPECT_NE(summaries.back().find(" paused no "), std::string::npos) << summaries.back();
    EXPECT_TRUE(lines_starting("coins +").empty());
}

} // namespace
