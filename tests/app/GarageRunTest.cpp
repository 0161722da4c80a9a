// The shipped career script through the garage on a fresh data folder: the
// title's career button, a level's garage button, the daily bonus, a paint
// bought with coins, the first vehicle played, the career mode, the level
// list and level 1 won; the saved game holds the paint, the vehicle and the
// level's stars, and the summaries show the coins after the purchase and the win.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/app/AppRunTest.h"

namespace {

class GarageRunTest : public app_test::AppRunTest {};

std::vector<int> summary_coins(const std::string& out) {
    std::vector<int> coins;
    const std::regex line(R"(summary scene (\w+) .*coins (-?\d+) time)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        coins.push_back(std::stoi((*it)[2]));
    return coins;
}

TEST_F(GarageRunTest, TheCareerRoadGoesThroughTheGarageToTheLevelListAndTheWin) {
    const std::string out = run(120, "content/scripts/garage_career.txt");
    for (const char* seen : {"scene Garage at ", "widget DailyPanel pushed", "widget ModesSelectPanel pushed",
                             "widget LevelSelectPanel pushed", "summary scene Garage"})
        EXPECT_NE(out.find(seen), std::string::npos) << seen << "\n" << out;
    std::smatch won;
    ASSERT_TRUE(std::regex_search(out, won, std::regex(R"(level 1 won at [0-9.]+ s stars (\d) coins (\d+))"))) << out;
    const int paid = std::stoi(won[2]);

    // 500 to start, 50 from the day's bonus, 400 for the paint (its own price); then the win's coins.
    const std::vector<int> coins = summary_coins(out);
    ASSERT_GE(coins.size(), 2u) << out;
    EXPECT_EQ(coins[0], 500 + 50 - 400);
    EXPECT_EQ(coins.back(), 500 + 50 - 400 + paid);
    EXPECT_NE(out.find("summary scene ingame bus car1(Clone)"), std::string::npos) << out;

    EXPECT_EQ(stored("car1_nowpaint"), "car1_Paint2");
    EXPECT_EQ(stored("car1_Paint2_isunlock"), "1");
    EXPECT_EQ(stored("UserData_nowcar"), "car1");
    EXPECT_EQ(stored("NowTypeIndex"), "0");
    EXPECT_EQ(stored("level1_isLevelCompleted"), "1");
    EXPECT_EQ(stored("level1_nowStars"), won[1].str());
    EXPECT_EQ(stored("UserData_money"), std::to_string(coins.back()));
}

// The shipped top-bar script opens every panel of the bar from the garage and
// finds its own controls in each; the shop's free coins are paid once.
TEST_F(GarageRunTest, TheTopBarScriptOpensEveryPanelWithItsOwnControls) {
    const std::string out = run(60, "content/scripts/garage_top_bar.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    for (const char* seen :
         {"widget SettingPanel pushed", "pressable Canvas/SettingPanel(Clone)/Panel/Sound button",
          "pressable Canvas/SettingPanel(Clone)/Panel/Controls/Tilt button", "widget PhotoPanel pushed",
          "pressable Canvas/PhotoPanel(Clone)/ScreenshotBrowser/Close button", "widget NewsPanel pushed",
          "pressable Canvas/NewsPanel(Clone)/Panel/MoreGames button", "widget InfoContact pushed",
          "pressable Canvas/InfoContact(Clone)/Panel/Copy button", "widget ShopPanle pushed",
          "pressable Canvas/ShopPanle(Clone)/Offers/WatchLook/Watch button", "widget GoldShopPanel pushed",
          "setting AudioManager_MusicVolume 0", "setting AudioManager_MusicVolume 1",
          "coins +1000 (video reward) now 1550"})
        EXPECT_NE(out.find(seen), std::string::npos) << seen << "\n" << out;
    // The not-enough-coins dialog's Yes leads to the same shop, with its offers.
    const auto dialog = out.find("dialog Dialog opened");
    ASSERT_NE(dialog, std::string::npos) << out;
    EXPECT_NE(out.find("pressable Canvas/ShopPanle(Clone)/Close button", dialog), std::string::npos) << out;
    // Every panel closed again: the game runs on.
    EXPECT_NE(out.find("summary scene Garage paused no dialog none"), std::string::npos) << out;
}

} // namespace
