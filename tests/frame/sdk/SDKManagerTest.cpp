/*
 * Checks the hub for ads, house promotion, analytics and store links against engine services that
 * record calls, events and opened addresses. hub() yields a hub built from the registered template
 * or one placed in the first scene, so templates and stored preferences have to be set before it
 * is first used. The tests then call the hub, run frames for loading delays and per-frame work,
 * and compare the records. Several checks count from a value noted just before the action, because
 * logs and call lists grow through a test.
 */
#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "frame/sdk/AppVersionAction.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/analytics/AppInfos.h"
#include "services/analytics/PublisherInfos.h"
#include "services/promotion/QuenvoManagers.h"
#include "support/EngineTest.h"

namespace {

// Counts the callbacks it gets, so a test can tell which component the hub reached and how often.
class RewardReceiver : public SDKComponent {
    ENGINE_COMPONENT(RewardReceiver)
public:
    int rewards = 0;
    int refreshes = 0;
    void OnRewardAdCompleted() override { ++rewards; }
    void FreashData() override { ++refreshes; }
};

} // namespace

// Stands outside the unnamed namespace but can still name the class in it. SDKComponent is given
// as the base, and the refresh test relies on receivers being reached as SDK components.
ENGINE_CLASS(RewardReceiver, SDKComponent, "RewardReceiver") {}

namespace {

using Type = SDKManager::InterstitialAdsType;
using Quenvo::PromotBannerPosition;
using Quenvo::PromotBannerType;
using Quenvo::QuenvoManagers;

class SDKManagerTest : public testing_support::EngineTest {
protected:
    SDKManagerTest() {
        // Has to come before the first hub() call; without a template the hub would be a bare
        // object with no store or publisher data.
        content::register_service_templates(engine());
        // Tests that need a loaded ad therefore run for 0.6 s first, just over this delay.
        ads().ready_delay = 0.5;  // before the hub starts the SDK
    }
    engine::AdMediationSdk& ads() { return engine().service<engine::AdMediationSdk>(); }
    engine::AnalyticsSdk& analytics() { return engine().service<engine::AnalyticsSdk>(); }
    const std::vector<std::string>& opened() { return engine().application().opened_urls(); }
    // More than a plain getter: a call can bring the hub into being, and it returns null once the
    // hub has been destroyed.
    SDKManager* hub() { return SDKManager::Instance(); }
    RewardReceiver* receiver(const char* name) {
        return engine::GameObject::create(name)->add_component<RewardReceiver>();
    }
    // The name of the newest event, or an empty text when none was sent, so callers need no check
    // of their own.
    std::string last_event() { return analytics().events().empty() ? "" : analytics().events().back().name; }
};

// --- creation -----------------------------------------------------------------------------

TEST_F(SDKManagerTest, HubIsCreatedOncePerProcessFromItsTemplateWithItsServices) {
    engine().scenes().add_to_build_list("Splash", nullptr);
    engine().scenes().add_to_build_list("Cover", [](engine::Scene&) {
        engine::GameObject::create("PlacedHub")->add_component<SDKManager>();
    });
    engine().scenes().load_scene("Splash");
    step();
    SDKManager* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(hub(), h);
    EXPECT_EQ(h->game_object()->name(), "SDKManager");
    // Being in the kept scene is what carries the hub through the load of Cover below.
    EXPECT_TRUE(h->game_object()->scene()->is_kept_scene());
    // The links point at the copy's own store and publisher data.
    EXPECT_EQ(h->appInfos.get(), h->get_component<AppInfos>());
    EXPECT_EQ(h->publisherInfos.get(), h->get_component<PublisherInfos>());
    EXPECT_NE(AnalyticsSington::_sington.get(), nullptr);
    EXPECT_NE(AdMediationManagers::_instance.get(), nullptr);
    EXPECT_NE(QuenvoManagers::_instance.get(), nullptr);
    engine::Ref<engine::GameObject> version = engine::GameObject::find("AppVersionAction");
    ASSERT_TRUE(version);
    step();
    EXPECT_TRUE(log().has("End VersionAction Checker"));

    // The version-action object goes with the scene; a hub placed in the next scene destroys itself.
    engine().scenes().load_scene("Cover");
    step();
    // The Ref turns false with the destroyed object, so the old scene's object can be checked
    // after the load without a dangling pointer.
    EXPECT_FALSE(version);
    EXPECT_EQ(engine::find_objects_of_type<SDKManager>().size(), 1u);
    EXPECT_EQ(hub(), h);
    // A second hub woke up in Cover, yet the count is still one: it must remove itself before it
    // starts the ad service again.
    EXPECT_EQ(ads().count_calls("init a9c4e21b rewardedvideo,interstitial,banner"), 1);

    // Once the hub is gone it is not made again.
    engine().destroy_immediate(h->game_object());
    EXPECT_EQ(hub(), nullptr);
}

TEST_F(SDKManagerTest, HubPlacedInTheFirstSceneBecomesTheHub) {
    engine().scenes().add_to_build_list("Splash", [](engine::Scene&) {
        engine::GameObject::create("SceneHub")->add_component<SDKManager>();
    });
    engine().scenes().load_scene("Splash");
    step();
    SDKManager* h = hub();
    ASSERT_NE(h, nullptr);
    // The template is registered too, so this name shows that the placed object is preferred and
    // that no copy of the template was made.
    EXPECT_EQ(h->game_object()->name(), "SceneHub");
    EXPECT_EQ(engine::find_objects_of_type<SDKManager>().size(), 1u);
}

TEST_F(SDKManagerTest, WithoutItsTemplateABareHubCopesWithTheMissingLinks) {
    // The restarted engine no longer has the templates that the fixture's constructor registered,
    // which leaves hub() with only a bare object to make.
    restart_engine();
    SDKManager* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->game_object()->name(), "SDKManager");
    EXPECT_FALSE(h->appInfos);
    h->ShowGameRatePage();
    h->GoToPublisherPage();
    h->OpenTwitter();
    EXPECT_FALSE(h->IsRatemeDisabled());
    // None of the three calls opens an address when the data it would come from is missing; the
    // rate page also logs an error.
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "SDKManager has no AppInfos: the rate page cannot open"));
}

// --- switches -------------------------------------------------------------------------------

TEST_F(SDKManagerTest, SwitchesStartFromThePreferencesElseTheTemplate) {
    struct Case {
        int stored;  // -1: no preference
        bool template_value;
        // A stored preference wins over the template, and any value here other than 0 counts as
        // on, so 7 gives true. With nothing stored the template's value stays.
        bool expected;
    } cases[] = {{-1, true, true}, {-1, false, false}, {0, true, false}, {0, false, false}, {1, true, true},
                 {1, false, true}, {7, false, true}};
    for (const auto& c : cases) {
        // The switches are read when the hub is created, so each case needs a new engine and a new
        // hub.
        restart_engine();
        // Clears what the case before stored, or the -1 cases would find an old preference.
        store().clear();
        if (c.stored >= 0) engine::prefs().set_int("IsInterstitialOpen", c.stored);
        // Copied into a local and captured by value, so the template function does not depend on
        // the loop's case.
        bool tv = c.template_value;
        engine().resources().register_template("SDKManager", [tv](engine::GameObject& root) {
            root.add_component<SDKManager>()->isAdmobInterstitialOpen = tv;
        });
        EXPECT_EQ(hub()->isAdmobInterstitialOpen, c.expected) << c.stored << " " << c.template_value;
        // Only the interstitial preference was written, so the banner switch has to keep its own
        // default.
        EXPECT_TRUE(hub()->isAdmobBannerOpen);
    }
}

TEST_F(SDKManagerTest, SwitchOperationsWriteThePreferenceLogAndSetTheField) {
    SDKManager* h = hub();
    // Pointers to members let one loop cover the six operations. Each Close stands before its
    // Open, so the Open has a false field to turn back.
    struct Case {
        void (SDKManager::*op)();
        const char* key;
        int value;
        bool SDKManager::*field;
        const char* line;
    } cases[] = {
        {&SDKManager::CloseAdMobeBannerAllTheTime, "IsBannerOpen", 0, &SDKManager::isAdmobBannerOpen,
         "SDKManager - CloseAdMobeBannerAllTheTime() Fired"},
        {&SDKManager::OpenAdMobeBannerAllTheTime, "IsBannerOpen", 1, &SDKManager::isAdmobBannerOpen,
         "SDKManager - OpenAdMobeBannerAllTheTime() Fired"},
        {&SDKManager::CloseAdMobeInterstitialAllTheTime, "IsInterstitialOpen", 0, &SDKManager::isAdmobInterstitialOpen,
         "SDKManager - CloseAdMobeInterstitialAllTheTime() Fired"},
        {&SDKManager::OpenAdMobeInterstitialAllTheTime, "IsInterstitialOpen", 1, &SDKManager::isAdmobInterstitialOpen,
         "SDKManager - OpenAdMobeInterstitialAllTheTime() Fired"},
        {&SDKManager::CloseHouseAdAllTheTime, "IsHouseAdOpen", 0, &SDKManager::isHouseadOpen,
         "SDKManager - CloseHouseAdAllTheTime() Fired"},
        {&SDKManager::OpenHouseAdAllTheTime, "IsHouseAdOpen", 1, &SDKManager::isHouseadOpen,
         "SDKManager - OpenHouseAdAllTheTime() Fired"},
    };
    for (const auto& c : cases) {
        (h->*c.op)();
        // The default of -1 tells a preference that was never written from a stored 0.
        EXPECT_EQ(engine::prefs().get_int(c.key, -1), c.value) << c.line;
        EXPECT_EQ(h->*c.field, c.value == 1) << c.line;
        EXPECT_TRUE(log().has(engine::LogLevel::Info, c.line));
    }
}

TEST_F(SDKManagerTest, RefreshReachesEveryLiveSdkComponent) {
    RewardReceiver* a = receiver("A");
    RewardReceiver* b = receiver("B");
    engine::GameObject* hidden = engine::GameObject::create("Hidden");
    RewardReceiver* c = hidden->add_component<RewardReceiver>();
    // Deactivated after the component was added: the component still exists, but the refresh
    // passes over it.
    hidden->set_active(false);
    hub()->FreashSDKComponents();
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(c->refreshes, 0);
}

TEST_F(SDKManagerTest, VersionActionRunsOncePerInstallationEvenWhenItFails) {
    int runs = 0;
    AppVersionAction::VersionAction ok{"1.1", "11", [&] { ++runs; }};
    // Throws after counting its run, so the test can tell an action that failed from one that was
    // skipped.
    AppVersionAction::VersionAction bad{"1.2", "12", [&] {
        ++runs;
        throw std::runtime_error("no disk");
    }};
    AppVersionAction::VersionAction::CheckAndInvoke({ok, bad});
    AppVersionAction::VersionAction::CheckAndInvoke({ok, bad});
    // Two passes over two actions make two runs, not four: the second pass skips both, including
    // the one that threw.
    EXPECT_EQ(runs, 2);
    // The mark is stored under the version and code even after the exception, so a failed action
    // is not tried again.
    EXPECT_EQ(engine::prefs().get_int("VersionAction (1.2:12)"), 1);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "VersionAction (1.2:12) exception Invoke Addition Action : no disk"));
    EXPECT_TRUE(log().has("VersionAction (1.1:11) end Invoke Addition Action"));
    // Only the second pass logs that the action was skipped, while the closing line below comes
    // once in each pass, so the exception does not cut the first one short.
    EXPECT_EQ(log().count("VersionAction (1.1:11) Has Been Invoke Addition Action"), 1);
    EXPECT_EQ(log().count("End VersionAction Checker"), 2);
}

// --- links ----------------------------------------------------------------------------------

TEST_F(SDKManagerTest, MoreGamesSendsItsEventThenOpensTheListOrThePublisherPage) {
    // The list is asked for only when the publisher flag is false and promotion is on. The event
    // carries the flag and not the promotion state, so the first two cases send the same name.
    struct Case {
        bool publisher_flag;
        bool promotion;
        const char* event;
        bool asks_list;
    } cases[] = {
        {false, true, "ExitGameDialog_Click_OpenMoreGames__Button_-->_Publish_Page_?_False", true},
        {false, false, "ExitGameDialog_Click_OpenMoreGames__Button_-->_Publish_Page_?_False", false},
        {true, true, "ExitGameDialog_Click_OpenMoreGames__Button_-->_Publish_Page_?_True", false},
    };
    SDKManager* h = hub();
    for (const auto& c : cases) {
        QuenvoManagers::Instance()->set_enablePromot(c.promotion);
        // Both counts are taken before the call because the log and the opened addresses carry
        // over from case to case.
        int lists = log().count("OpenGameList");
        std::size_t urls = opened().size();
        h->OpenMoreGames(c.publisher_flag, "ExitGameDialog");
        step();  // the list gives up in its first frame
        EXPECT_EQ(last_event(), c.event);
        EXPECT_EQ(log().count("OpenGameList") - lists, c.asks_list ? 1 : 0) << c.event;
        // The list is never ready here, so the publisher page opens in every case.
        ASSERT_EQ(opened().size(), urls + 1);
        EXPECT_EQ(opened().back(), "market://search?q=pub:Busgame Studio");
    }
}

TEST_F(SDKManagerTest, PublisherPageFromTheFlagOnlyWithPromotionOn) {
    SDKManager* h = hub();
    // The address is set while promotion is still off, so the first call must pass over it and use
    // the publisher's own page. Turning promotion on is the only change before the second call.
    QuenvoManagers::Instance()->promotFlag.account_url = "market://search?q=pub:Flag Studio";
    h->GoToPublisherPage();
    QuenvoManagers::Instance()->set_enablePromot(true);
    h->GoToPublisherPage();
    EXPECT_EQ(opened(), (std::vector<std::string>{"market://search?q=pub:Busgame Studio",
                                                  "market://search?q=pub:Flag Studio"}));
}

TEST_F(SDKManagerTest, RatePageUsesTheFlagsGamePageWithoutMarkingRatemeDone) {
    SDKManager* h = hub();
    // With no game address set in the flag yet, this opens the app's own page and marks rating as
    // done.
    h->ShowGameRatePage();
    EXPECT_EQ(opened().back(), "market://details?id=com.busgame.citybus");
    EXPECT_TRUE(h->IsRatemeDisabled());
    // Clears the mark from the first call, so a false value below shows that the second call did
    // not set it.
    h->ResetRateme();
    QuenvoManagers::Instance()->promotFlag.game_url = "market://details?id=com.busgame.other";
    h->ShowGameRatePage();
    EXPECT_EQ(opened().back(), "market://details?id=com.busgame.other");
    EXPECT_FALSE(h->IsRatemeDisabled());
    EXPECT_EQ(h->GetGameMarketUrl(), "market://details?id=com.busgame.other");
    // The event is sent in both cases, whichever page is opened.
    EXPECT_EQ(analytics().event_names_sent(), (std::vector<std::string>{"ShowGameRatePage", "ShowGameRatePage"}));
}

TEST_F(SDKManagerTest, SocialPagesSendTheirEvents) {
    SDKManager* h = hub();
    h->OpenTwitter();
    h->OpenFacebook();
    EXPECT_EQ(analytics().event_names_sent(), (std::vector<std::string>{"OpenTwitterWebsite", "OpenFacebookWebsite"}));
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://twitter.com/busgamestudio",
                                                  "https://www.facebook.com/busgamestudio"}));
}

// --- interstitials --------------------------------------------------------------------------

TEST_F(SDKManagerTest, FallbackOrderPicksTheFirstReadyKind) {
    // Expected kind for a, b, c = 000, 001, 010, 011, 100, 101, 110, 111.
    struct Case {
        Type requested;
        Type chosen[8];
    } cases[] = {
        {Type::InterstitialAd,
         {Type::InterstitialAd, Type::FullScreenInterstitialHouseAd, Type::InterstitialHouseAd, Type::InterstitialHouseAd,
          Type::InterstitialAd, Type::InterstitialAd, Type::InterstitialAd, Type::InterstitialAd}},
        {Type::InterstitialHouseAd,
         {Type::InterstitialHouseAd, Type::FullScreenInterstitialHouseAd, Type::InterstitialHouseAd,
          Type::InterstitialHouseAd, Type::InterstitialAd, Type::FullScreenInterstitialHouseAd,
          Type::InterstitialHouseAd, Type::InterstitialHouseAd}},
        {Type::FullScreenInterstitialHouseAd,
         {Type::FullScreenInterstitialHouseAd, Type::FullScreenInterstitialHouseAd, Type::InterstitialHouseAd,
          Type::FullScreenInterstitialHouseAd, Type::InterstitialAd, Type::FullScreenInterstitialHouseAd,
          Type::InterstitialHouseAd, Type::FullScreenInterstitialHouseAd}},
    };
    // The bits 4, 2 and 1 stand for a, b and c: network, house and full-screen house ad ready. A
    // network request tries a, b, c; a house request b, c, a; a full-screen request c, b, a. With
    // bits 5, a and c are ready, so a house request gets the full-screen kind. With nothing ready
    // the requested kind stays.
    for (const auto& c : cases)
        for (int bits = 0; bits < 8; ++bits)
            EXPECT_EQ(SDKManager::FallbackAdType(c.requested, bits & 4, bits & 2, bits & 1), c.chosen[bits])
                << SDKManager::InterstitialAdsTypeName(c.requested) << " abc=" << bits;
    // A value outside the three kinds comes back unchanged, even with everything ready.
    EXPECT_EQ(SDKManager::FallbackAdType(static_cast<Type>(7), true, true, true), static_cast<Type>(7));
}

TEST_F(SDKManagerTest, CoinFlipSwapsAHouseKindOnADrawOfFiftyOrLess) {
    // The draw is passed in, so both sides of the limit can be tested without the random
    // generator: 50 swaps and 51 does not. A swap also needs both house kinds ready; with one of
    // them missing, even a draw of 10 changes nothing.
    struct Case {
        Type chosen;
        bool b, c;
        int draw;
        Type result;
    } cases[] = {
        {Type::InterstitialHouseAd, true, true, 0, Type::FullScreenInterstitialHouseAd},
        {Type::InterstitialHouseAd, true, true, 50, Type::FullScreenInterstitialHouseAd},
        {Type::InterstitialHouseAd, true, true, 51, Type::InterstitialHouseAd},
        {Type::FullScreenInterstitialHouseAd, true, true, 50, Type::InterstitialHouseAd},
        {Type::FullScreenInterstitialHouseAd, false, true, 10, Type::FullScreenInterstitialHouseAd},
        {Type::FullScreenInterstitialHouseAd, false, false, 10, Type::FullScreenInterstitialHouseAd},
        {Type::InterstitialHouseAd, true, false, 10, Type::InterstitialHouseAd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SDKManager::CoinFlipHouseAdType(c.chosen, c.b, c.c, c.draw), c.result) << c.draw;
}

TEST_F(SDKManagerTest, DetectDrawsOnlyForAHouseKindAndLogsTheStates) {
    SDKManager* h = hub();
    ads().set_interstitial_ready(true);
    engine().random().seed(99);
    // A copy of the seeded generator. As long as both have made the same number of draws they give
    // the same next value, which reveals how many draws the hub made.
    engine::Random twin = engine().random();
    // Only the network ad is ready, so the fallback ends on a kind that is not a house ad and the
    // coin is not flipped.
    EXPECT_EQ(h->DetectTargetAdType(Type::FullScreenInterstitialHouseAd), Type::InterstitialAd);
    EXPECT_TRUE(log().has("DetectTargetAdType: Ad State True, False, False, SourceTypeFullScreenInterstitialHouseAd, "
                          "TargetType InterstitialAd -- -> Time : 0"));
    EXPECT_EQ(engine().random().range(0, 100), twin.range(0, 100));  // no draw was made

    ads().set_interstitial_ready(false);
    engine().random().seed(99);
    twin = engine().random();
    EXPECT_EQ(h->DetectTargetAdType(Type::FullScreenInterstitialHouseAd), Type::FullScreenInterstitialHouseAd);
    // Moves the copy on by the one draw expected of the hub. The draw is made although neither
    // house kind is ready, so it cannot change the result.
    twin.range(0, 100);
    EXPECT_EQ(engine().random().range(0, 100), twin.range(0, 100));  // exactly one draw
}

TEST_F(SDKManagerTest, InterstitialRequestsFollowTheSwitchAndTheAutoDetectSetting) {
    SDKManager* h = hub();
    ads().set_interstitial_ready(true);
    h->ShowInterstitialAds(Type::InterstitialAd);
    EXPECT_TRUE(log().has("ShowInterstitialAds : True --> ad type :InterstitialAd, interstital Ad State: True, "
                          "autoDetectAdStateAndChangeType:False, --> Time : 0"));
    EXPECT_EQ(ads().count_calls("show_interstitial"), 1);

    // Without auto-detect a house request stays a house request, which shows nothing while promotion is off.
    ads().set_interstitial_ready(true);
    h->ShowInterstitialAds(Type::InterstitialHouseAd);
    // The count stays at one although a network ad is ready: without auto-detect it does not
    // replace the requested house ad.
    EXPECT_EQ(ads().count_calls("show_interstitial"), 1);
    EXPECT_FALSE(log().contains("DetectTargetAdType"));
    // With it, the ready network interstitial stands in.
    h->showHouseAdWhileNoInterstitialAds = true;
    // No house kind is ready, so the fallback reaches the network ad as its last choice.
    h->ShowInterstitialAds(Type::InterstitialHouseAd);
    EXPECT_EQ(ads().count_calls("show_interstitial"), 2);

    // The switch silences every kind.
    h->CloseAdMobeInterstitialAllTheTime();
    // An ad is made ready on purpose, so that only the switch can be what stops it from showing.
    ads().set_interstitial_ready(true);
    h->ShowInterstitialAds(Type::InterstitialAd, true);
    EXPECT_EQ(ads().count_calls("show_interstitial"), 2);
    EXPECT_TRUE(log().contains("ShowInterstitialAds : False --> ad type :InterstitialAd"));

    // A network request with nothing loaded asks for one.
    h->OpenAdMobeInterstitialAllTheTime();
    ads().set_interstitial_ready(false);
    // Loads were already requested earlier in the test, so only the increase counts.
    int loads = ads().count_calls("load_interstitial");
    h->ShowInterstitialAds(Type::InterstitialAd);
    EXPECT_EQ(ads().count_calls("load_interstitial"), loads + 1);
    std::shared_ptr<engine::Sprite> sprite;
    // A recognisable value shows that a false result leaves the output argument untouched.
    std::string link = "kept";
    EXPECT_FALSE(SDKManager::GetPreLoadInterstitialAdsInfo(sprite, link));
    EXPECT_EQ(link, "kept");
}

// --- rewarded video -------------------------------------------------------------------------

TEST_F(SDKManagerTest, RewardReachesTheLastAskerOnce) {
    SDKManager* h = hub();
    ads().reward_time = 1.0;
    RewardReceiver* first = receiver("First");
    RewardReceiver* second = receiver("Second");
    h->WatchRewardAd(first);  // nothing available yet: nothing follows
    run_for(0.6);
    ASSERT_TRUE(h->IsRewardAdReady());
    h->WatchRewardAd(first);
    // Asked while the first video is still running: no second video is shown, but the reward now
    // belongs to this receiver.
    h->WatchRewardAd(second);
    // Long enough for the reward due after one second, and for a second reward to show up if there
    // were one.
    run_for(3.0);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
    EXPECT_EQ(ads().count_calls("show_rewarded_video"), 1);
}

TEST_F(SDKManagerTest, RewardForADestroyedAskerIsLostWithAnError) {
    SDKManager* h = hub();
    ads().reward_time = 1.0;
    run_for(0.6);
    RewardReceiver* gone = receiver("Gone");
    h->WatchRewardAd(gone);
    // The asker goes after the video was requested but before the reward is due, so the hub has to
    // notice at delivery that its target is gone.
    engine().destroy(gone->game_object());
    run_for(2.0);
    EXPECT_TRUE(log().contains("Null Error rewardResultMessTarget"));
    // Exactly one error: the lost reward is reported once and causes no further failure.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

// --- banners --------------------------------------------------------------------------------

TEST_F(SDKManagerTest, BannerOptionsMapOntoTheHouseBanner) {
    // CheckBannerOptions writes the mapped position and size into its third argument and returns
    // true when they were already there. Asking for BOTTOM over a top banner rewrites the position
    // and gives false. A position of 0 leaves a bottom banner at the bottom and counts as
    // unchanged.
    struct Case {
        AdBannerPosition position;
        PromotBannerType size;
        Quenvo::PromotBannerShowOptions before, after;
        bool unchanged;
    } cases[] = {
        {AdBannerPosition::TOP, PromotBannerType::Banner, {PromotBannerPosition::Top, PromotBannerType::Banner},
         {PromotBannerPosition::Top, PromotBannerType::Banner}, true},
        {AdBannerPosition::BOTTOM, PromotBannerType::Banner, {PromotBannerPosition::Top, PromotBannerType::Banner},
         {PromotBannerPosition::Botton, PromotBannerType::Banner}, false},
        {AdBannerPosition::TOP, PromotBannerType::SmartBanner, {PromotBannerPosition::Top, PromotBannerType::Banner},
         {PromotBannerPosition::Top, PromotBannerType::SmartBanner}, false},
        {static_cast<AdBannerPosition>(0), PromotBannerType::Banner,
         {PromotBannerPosition::Botton, PromotBannerType::Banner},
         {PromotBannerPosition::Botton, PromotBannerType::Banner}, true},
    };
    // Taken by value, because the call changes c.before and the table should stay as written.
    for (auto c : cases) {
        EXPECT_EQ(SDKManager::CheckBannerOptions(c.position, c.size, c.before), c.unchanged);
        EXPECT_EQ(c.before, c.after);
    }
}

TEST_F(SDKManagerTest, HouseBannerTakesTheLoadingBannersPlaceOnly) {
    SDKManager* h = hub();
    run_for(0.6);  // the preloaded hidden banner is in
    h->ShowBannerAd(BannerShowOptions(AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner));
    // The smart banner needs a load of its own, so right after the request the network banner is
    // still on its way.
    EXPECT_TRUE(AdMediationManagers::IsWaitingLoadingBanner());
    // The house options are filled in by the hub's work during a frame and not by ShowBannerAd,
    // hence the step before they are read.
    step();
    EXPECT_EQ(QuenvoManagers::preBannerShowOptions,
              Quenvo::PromotBannerShowOptions(PromotBannerPosition::Botton, PromotBannerType::SmartBanner));
    run_for(0.6);
    EXPECT_TRUE(ads().banner_visible());
    // Loaded and no holder: the house options are left alone.
    QuenvoManagers::preBannerShowOptions = Quenvo::PromotBannerShowOptions();
    // Another frame would write the options again if the hub still took the banner to be loading;
    // the reset values make such a write visible.
    step();
    EXPECT_EQ(QuenvoManagers::preBannerShowOptions, Quenvo::PromotBannerShowOptions());
}

TEST_F(SDKManagerTest, HolderReleasesItsLockWhileTheHouseBannerIsNotReady) {
    SDKManager* h = hub();
    run_for(0.6);
    auto* screen = engine::GameObject::create("Screen")->add_component<SDKBannerAdComponent>();
    // Has to be set before the holder is added, because the hub looks at this option when deciding
    // whether to take it.
    screen->promotBannerOption = PromotBannerOption::ForcePromotBanner;
    h->AddSpecialPromotBannerOptionComponent(screen);
    EXPECT_TRUE(log().contains("AddSpecialPromotBannerOption ForcePromotBanner --> Pre Special null --> Time "));
    EXPECT_EQ(h->specialPromotBannerOptionBanenr.get(), screen->game_object());
    h->ShowBannerAd(BannerShowOptions());
    // The lock hides the network banner at once. In the next frame the hub finds no house banner
    // ready to fill the place, drops the lock, and the network banner shows again.
    SDKManager::LockBanner(screen->game_object());
    EXPECT_FALSE(ads().banner_visible());
    step();
    EXPECT_TRUE(AdMediationManagers::_instance->lockBannerItems.empty());
    EXPECT_TRUE(ads().banner_visible());

    h->RemoveSpecialPromotBannerOptionComponent(screen);
    EXPECT_FALSE(h->specialPromotBannerOptionBanenr);
    EXPECT_TRUE(log().contains("RemoveSpecialPromotBannerOption ForcePromotBanner --> Pre SpecialScreen --> Time "));
    // A holder that asks for no house banner is not taken.
    screen->promotBannerOption = PromotBannerOption::None;
    h->AddSpecialPromotBannerOptionComponent(screen);
    EXPECT_FALSE(h->specialPromotBannerOptionBanenr);
}

TEST_F(SDKManagerTest, BannerSwitchOffOnlyLogsLoadAndShowButStillHides) {
    SDKManager* h = hub();
    // Exactly one frame: the log texts below contain the time 1/60 s as a float, 0.016666668, and
    // another step would change them.
    step();
    h->CloseAdMobeBannerAllTheTime();
    // An unchanged number of calls after the load and the show proves that neither reached the ad
    // service; the log lines alone would not.
    std::size_t calls = ads().calls().size();
    h->LoadBannerAd(BannerShowOptions(AdBannerPosition::BOTTOM, PromotBannerType::Banner), false);
    h->ShowBannerAd(BannerShowOptions());
    EXPECT_EQ(ads().calls().size(), calls);
    EXPECT_TRUE(log().has("LoadBannerAd : False --> Hide : False --> Time :0.016666668"));
    EXPECT_TRUE(log().has("ShowBanner : False--> Time :0.016666668"));
    // Hiding and destroying do not depend on the switch, so a banner that is already up can still
    // be taken down after banners are turned off.
    h->HideBannerAd();
    h->DestroyBannerAd();
    EXPECT_EQ(ads().calls().back(), "destroy_banner");
    EXPECT_TRUE(log().has("DestroyBannerAd : --> Time :0.016666668"));
}

} // namespace
