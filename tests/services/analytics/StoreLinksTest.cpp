/*
 * Checks which address reaches the system when store pages, social pages and app links are opened.
 * A test puts a component on a new object, calls it or works its button, and reads the
 * application's list of opened addresses. What a component logs can differ from what is opened,
 * because store addresses may be rewritten on the way. Button components need a step() after they
 * are set up before input reaches them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "content/templates/ServiceTemplates.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "services/analytics/AppInfos.h"
#include "services/analytics/FaceBookButton.h"
#include "services/analytics/OpenApp.h"
#include "services/analytics/PublisherInfos.h"
#include "services/analytics/TwitterButton.h"
#include "support/EngineTest.h"

namespace {

class StoreLinksTest : public testing_support::EngineTest {
protected:
    // Grows with each opening and is not emptied between the cases of a test, so the loops look at
    // back().
    const std::vector<std::string>& opened() { return engine().application().opened_urls(); }
};

// A configured page wins over the id, and the id over the name: the third case sets all three and
// its page is used, the second has an id and a name and opens by id.
TEST_F(StoreLinksTest, PublisherPageFromTheConfiguredPageOrIdOrName) {
    struct Case {
        // url is the address that gets logged, opens the one the system receives; they differ only
        // in the last case.
        std::string page, id, name, url, opens;
    } cases[] = {
        {"", "", "Studio", "market://search?q=pub:Studio", "market://search?q=pub:Studio"},
        {"", "5550123", "Studio", "https://play.google.com/store/apps/dev?id=5550123",
         "https://play.google.com/store/apps/dev?id=5550123"},
        // A publisher page by id always opens as the store's web page.
        {"market://dev?id=42", "5550123", "Studio", "market://dev?id=42", "https://play.google.com/store/apps/dev?id=42"},
    };
    for (const auto& c : cases) {
        auto* p = engine::GameObject::create("Hub")->add_component<PublisherInfos>();
        p->publisherMarkDetailUrl = c.page;
        p->AndroidPublisherID = c.id;
        p->AndroidPublisherName = c.name;
        p->GoToPublisherPage();
        EXPECT_EQ(opened().back(), c.opens);
        // The log line carries the address before the store rewriting, so the last case logs the
        // market form although the web form was opened.
        EXPECT_TRUE(log().has(engine::LogLevel::Info, "Publisher Page:" + c.url));
    }
}

// Neither address is rewritten or held back: the empty one still adds an entry, so the list has
// two.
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
    // Opening the rating page is itself what sets the mark, whether or not the player rates. It is
    // stored in the prefs as ratemeDisabled = 1 until ResetRateme takes it back.
    EXPECT_TRUE(a->IsRatemeDisabled());
    EXPECT_EQ(engine::prefs().get_int("ratemeDisabled"), 1);
    // The test sets no address, so this one is built from the bundle id.
    EXPECT_EQ(opened().back(), "market://details?id=com.busgame.citybus");
    EXPECT_EQ(a->AndroidBundleID, "com.busgame.citybus");
    EXPECT_TRUE(log().has("app Page:market://details?id=com.busgame.citybus"));
    a->ResetRateme();
    EXPECT_FALSE(a->IsRatemeDisabled());
    // A configured address takes precedence over the one built from the bundle id.
    a->appMarkDetailUrl = "market://details?id=com.other.game";
    EXPECT_EQ(a->GetGameMarketUrl(), "market://details?id=com.other.game");
}

// Host and path together decide: the store's web prefix is swapped for the market scheme and the
// rest, here details and the id, is kept. The same tail on another host stays as it is, and an
// empty url is still passed on.
TEST_F(StoreLinksTest, OpenAppTurnsStoreWebLinksIntoTheStoreScheme) {
    struct Case {
        std::string url, opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.x.y", "market://details?id=com.x.y"},
        {"market://details?id=com.x.y", "market://details?id=com.x.y"},
        {"https://example.org/details?id=com.x.y", "https://example.org/details?id=com.x.y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::create("Store");
        go->add_component<engine::RectTransform>();
        auto* button = go->add_component<engine::Button>();
        // The url is filled in before the step that starts the component.
        go->add_component<OpenApp>()->url = c.url;
        step();  // started: listens to the button
        button->press();
        // back() on an empty list is undefined, so a press that opened nothing must end the test
        // here.
        ASSERT_FALSE(opened().empty());
        EXPECT_EQ(opened().back(), c.opened);
    }
}

TEST_F(StoreLinksTest, SocialButtonsOpenThroughTheHubOnRelease) {
    // The test makes no hub itself; the templates have to be registered before the buttons look
    // for one.
    content::register_service_templates(engine());
    engine::GameObject* tw = engine::GameObject::create("Twitter");
    tw->add_component<engine::RectTransform>();
    tw->add_component<TwitterButton>();
    engine::GameObject* fb = engine::GameObject::create("Facebook");
    fb->add_component<engine::RectTransform>();
    fb->add_component<FaceBookButton>();
    step();
    // The buttons act on the release of the pointer, so no press or click is sent.
    EXPECT_TRUE(engine::UiTestDriver::send(*tw, engine::EventTriggerType::PointerUp));
    EXPECT_TRUE(engine::UiTestDriver::send(*fb, engine::EventTriggerType::PointerUp));
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://twitter.com/busgamestudio",
                                                  "https://www.facebook.com/busgamestudio"}));
    // Each release also reports one event, in the same order as the openings.
    EXPECT_EQ(engine().service<engine::AnalyticsSdk>().event_names_sent(),
              (std::vector<std::string>{"OpenTwitterWebsite", "OpenFacebookWebsite"}));
}

} // namespace
