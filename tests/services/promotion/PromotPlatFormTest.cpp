/*
 * Checks how store addresses are rewritten, which of them may be opened, how an installed game is
 * recognised, and how a game's figures are turned into display text. Rewriting finds a known key
 * in the address and takes the rest as the target id; opening and the installed check both build
 * on that. The engine's application object records the opened addresses and holds the set of
 * installed packages, so results are read there instead of from a real device.
 */
#include <gtest/gtest.h>

#include "engine/os/Application.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/QuenvoManagers.h"
#include "support/EngineTest.h"

namespace promotion_tests {
namespace {

using namespace Quenvo;

class PromotPlatFormTest : public testing_support::EngineTest {
protected:
    const std::vector<std::string>& opened() { return engine().application().opened_urls(); }
};

TEST_F(PromotPlatFormTest, StoreAddressesInTheFormTheDeviceOrTheToolWants) {
    // With tool set, a web address stays as it is; without it, details and developer pages become
    // market addresses. Keys match in upper case too. When both keys occur, the details key wins
    // and the text after it, second key included, becomes the id.
    struct Case {
        std::string url;
        bool tool;
        std::string target;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.x.y", false, "market://details?id=com.x.y"},
        {"https://play.google.com/store/apps/details?id=com.x.y", true,
         "https://play.google.com/store/apps/details?id=com.x.y"},
        // The id runs to the end: what follows it stays with it.
        {"https://play.google.com/store/apps/details?id=com.x.y&hl=en", false, "market://details?id=com.x.y&hl=en"},
        {"HTTPS://PLAY.GOOGLE.COM/STORE/APPS/DETAILS?ID=com.x.y", false, "market://details?id=com.x.y"},
        {"https://play.google.com/store/apps/developer?id=Studio", false, "market://search?q=pub:Studio"},
        {"https://play.google.com/store/apps/developer?id=Studio", true,
         "https://play.google.com/store/apps/developer?id=Studio"},
        {"market://dev?id=123", false, "https://play.google.com/store/apps/dev?id=123"},
        {"https://x.example/details?id=a&developer?id=b", false, "market://details?id=a&developer?id=b"},
        {"https://x.example/about", false, "https://x.example/about"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(c.url, PromotPlatformType::Android, c.tool), c.target) << c.url;
    EXPECT_EQ(PromotPlatForm::GetTargetId("https://s/details?id=com.x.y&hl=en", PromotPlatformType::Android),
              "com.x.y&hl=en");
    // Platforms without rules leave addresses as they are.
    EXPECT_EQ(PromotPlatForm::CheckTargetUrl("https://s/details?id=a", PromotPlatformType::Android_TapTap, false),
              "https://s/details?id=a");
    EXPECT_TRUE(log().contains("Didn't find Android_TapTap url keys configure"));
}

TEST_F(PromotPlatFormTest, OnlyStoreAndWebAddressesAreOpened) {
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("https://play.google.com/store/apps/details?id=com.x.y"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage(""));
    EXPECT_TRUE(log().contains("Empty appOrPublisherUrl"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("file:///data/data/com.busgame.citybus/shared_prefs.xml"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("intent://scan/#Intent;scheme=zxing;end"));
    // One entry proves two things: the refused addresses never reached the application, and the
    // accepted one was rewritten before it was opened.
    EXPECT_EQ(opened(), std::vector<std::string>{"market://details?id=com.x.y"});
}

TEST_F(PromotPlatFormTest, InstalledGamesAreFoundByTheirPackage) {
    engine().application().set_installed("com.x.y", true);
    PromotResponseBodyGameInfo game;
    game.url = "https://play.google.com/store/apps/details?id=com.x.y";
    EXPECT_TRUE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(log().contains("com.x.y has Installed"));
    // The id runs to the end of the address, so the package looked up is "com.x.y&hl=en", which is
    // not the installed "com.x.y".
    game.url = "https://play.google.com/store/apps/details?id=com.x.y&hl=en";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    game.url = "";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
}

TEST(PromotRecordsTest, DisplayTextsOfAGame) {
    PromotResponseBodyGameInfo g;
    // The rating is rounded to one decimal, so 4.46 shows as 4.5. Of an install range only the
    // part before the dash is shown; a text without a dash is shown whole, and an empty one gives
    // no brackets.
    g.rating_value = 4.46;
    g.install = "1,000 - 5,000";
    EXPECT_EQ(g.GetRatingValueShowString(), "(4.5)");
    EXPECT_EQ(g.GetInstallCountShowString(), "(1,000)");
    g.install = "500+";
    EXPECT_EQ(g.GetInstallCountShowString(), "(500+)");
    g.install = "";
    EXPECT_EQ(g.GetInstallCountShowString(), "");
    // Neither a rating count nor a price was set on this record, so these two lines check what the
    // defaults give.
    EXPECT_EQ(g.GetRatingCountShowString(), "");
    EXPECT_TRUE(g.IsFreeDownload());
}

} // namespace
} // namespace promotion_tests
