#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "services/analytics/AppInfos.h"
#include "services/analytics/PublisherInfos.h"
#include "support/EngineTest.h"

namespace {

class StoreLinksTest : public testing_support::EngineTest {
protected:
    const std::vector<std::string>& opened() { return engine().application().opened_urls(); }
};

TEST_F(StoreLinksTest, PublisherPageFromTheConfiguredPageOrIdOrName) {
    struct Case {
        std::string page, id, name, url;
    } cases[] = {
        {"", "", "Studio", "market://search?q=pub:Studio"},
        {"", "5550123", "Studio", "https://play.google.com/store/apps/dev?id=5550123"},
        {"market://dev?id=42", "5550123", "Studio", "market://dev?id=42"},
    };
    for (const auto& c : cases) {
        auto* p = engine::GameObject::create("Hub")->add_component<PublisherInfos>();
        p->publisherMarkDetailUrl = c.page;
        p->AndroidPublisherID = c.id;
        p->AndroidPublisherName = c.name;
        p->GoToPublisherPage();
        EXPECT_EQ(opened().back(), c.url);
        EXPECT_TRUE(log().has(engine::LogLevel::Info, "Publisher Page:" + c.url));
    }
}

TEST_F(StoreLinksTest, SocialLinksOpenAsTheyAre) {
    auto* p = engine::GameObject::create("Hub")->add_component<PublisherInfos>();
    p->facebookWebsiteLink = "https://social.example/fb/studio";
    p->OpenFacebookWebsite();
    p->OpenTwitterWebsite();  // empty: the system is still asked
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://social.example/fb/studio", ""}));
}

TEST_F(StoreLinksTest, RatePageMarksRatemeDoneAndOpensTheStorePage) {
    auto* a = engine::GameObject::create("Hub")->add_component<AppInfos>();
    EXPECT_FALSE(a->IsRatemeDisabled());
    a->ShowGameRatePage();
    EXPECT_TRUE(a->IsRatemeDisabled());
    EXPECT_EQ(engine::prefs().get_int("ratemeDisabled"), 1);
    EXPECT_EQ(opened().back(), "market://details?id=com.busgame.citybus");
    EXPECT_EQ(a->AndroidBundleID, "com.busgame.citybus");
    EXPECT_TRUE(log().has("app Page:market://details?id=com.busgame.citybus"));
    a->ResetRateme();
    EXPECT_FALSE(a->IsRatemeDisabled());
    a->appMarkDetailUrl = "market://details?id=com.other.game";
    EXPECT_EQ(a->GetGameMarketUrl(), "market://details?id=com.other.game");
}

} // namespace
