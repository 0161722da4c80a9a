// The adverts where a player meets them, played from scripts against the
// advert stand-in (its rewarded videos become ready shortly after start).

#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "tests/app/AppRunTest.h"

namespace {

class AdvertPlacesRunTest : public app_test::AppRunTest {
protected:
    static int count(const std::string& out, const std::string& text) {
        int n = 0;
        for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
        return n;
    }
    // A run with the game's log echoed; returns the report and the log together.
    std::string run_with_log(double seconds, const std::string& script) {
        busgame::AppOptions o;
        o.seconds = seconds;
        o.data_dir = dir.string();
        o.script = script;
        o.echo_log = true;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = busgame::GameApp::run(o);
        std::string out = testing::internal::GetCapturedStdout();
        out += testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << out;
        return out;
    }
};

TEST_F(AdvertPlacesRunTest, ThePausePanelSkipsTheLevelForAVideoOnce) {
    const std::string out = run(40, "content/scripts/skip_level_video.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_EQ(count(out, "scene ingame at "), 2) << out;
    EXPECT_NE(out.find("level 2 coins"), std::string::npos) << out;
    // The video showed itself for its length and said what it gave.
    EXPECT_NE(out.find("advert video card shown for 5 s"), std::string::npos) << out;
    EXPECT_NE(out.find("skip level: Level skipped: level 2 is open"), std::string::npos) << out;
    EXPECT_EQ(stored("UserData_nowlevel"), "2");
    EXPECT_EQ(stored("level2_isunlock"), "1");
    EXPECT_NE(stored("level3_isunlock"), "1");
}

// Two minutes into a level the gift flies; a tap, a video, and its fuel
// reward is given once, after which the gift has gone.
TEST_F(AdvertPlacesRunTest, TheFlyingGiftIsTappedAndPaysOnceAfterItsVideo) {
    const std::string out = run_with_log(200, "content/scripts/flying_gift.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_EQ(count(out, "FlyGift StartShow"), 1) << out;
    EXPECT_EQ(count(out, "dialog GiftDialog opened"), 1) << out;
    EXPECT_EQ(count(out, "AddOil 100"), 1) << out;
    EXPECT_EQ(count(out, "dialog GiftDialog closed"), 1) << out;
    EXPECT_EQ(out.find("pressable GiftCanvas/FlyGift/Gift"), std::string::npos) << out;
}

// Three wins of level 1, each with the win panel's bonus video paid once; the
// fourth win shows the wait in the video's place, and the wait is stored.
TEST_F(AdvertPlacesRunTest, TheWinPanelsBonusVideoPaysThreeTimesThenWaits) {
    const std::string out = run(200, "content/scripts/win_bonus_video.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_EQ(count(out, "level 1 won at "), 4) << out;
    EXPECT_EQ(count(out, "coins +1000 (reward)"), 3) << out;  // paid by the button's coin responder
    EXPECT_NE(out.find("pressable Canvas/Win/Buttons/Extra/Wait button"), std::string::npos) << out;
    EXPECT_EQ(out.find("pressable Canvas/Win/Buttons/Extra/Watch"), std::string::npos) << out;
    EXPECT_EQ(stored("WinBonusCanWatch"), "0");
    EXPECT_EQ(stored("WinBonusCanWatchTimes"), "0");
}

// The banner shows on the title and the garage's mode panel, and hides under
// the exit dialog and once the mode panel has closed.
TEST_F(AdvertPlacesRunTest, MenuScreensShowTheBannerAndTheExitDialogHoldsItBack) {
    const std::string out = run(40, "content/scripts/menu_banners.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    const std::string banner = "pressable AdMediationBanner/Banner button";
    auto after = [&](const std::string& line) { return out.find(banner, out.find(line)); };
    auto before = [&](const std::string& first, const std::string& second) {
        std::size_t a = out.find(first), b = out.find(second, a);
        std::size_t hit = out.find(banner, a);
        return hit != std::string::npos && hit < b;
    };
    EXPECT_TRUE(before("scene Cover at", "dialog ExitGame opened")) << out;
    EXPECT_FALSE(before("dialog ExitGame opened", "dialog ExitGame closed")) << out;
    EXPECT_TRUE(before("dialog ExitGame closed", "scene Loading")) << out;
    EXPECT_FALSE(before("widget DailyPanel popped", "widget ModesSelectPanel pushed")) << out;
    EXPECT_TRUE(before("widget ModesSelectPanel pushed", "widget ModesSelectPanel popped")) << out;
    EXPECT_EQ(after("widget ModesSelectPanel popped"), std::string::npos) << out;
}

} // namespace
