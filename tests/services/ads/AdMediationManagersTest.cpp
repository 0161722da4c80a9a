/*
 * Drives the ad wrapper against an advert SDK that records each call as a line of text and
 * finishes its loads only after a set delay. The tests therefore compare exact call lists and let
 * time run to complete a load. The wrapper is made from a template on the first Instance() call,
 * so the templates have to be registered before that. Whether the banner is seen depends on shared
 * state: one is loaded, one is wanted, and no live object is on the lock list. The static queries
 * read that state, while rewarded videos and interstitials are followed through the events the SDK
 * raises.
 */
#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "services/ads/AdMediationManagers.h"
#include "support/EngineTest.h"

namespace {

using Quenvo::PromotBannerType;

class AdMediationManagersTest : public testing_support::EngineTest {
protected:
    // The templates come first because a wrapper that could not be made is not tried again. The
    // delay of 0.5 s keeps loads pending long enough for a test to look at the state in between.
    AdMediationManagersTest() {
        content::register_service_templates(engine());
        sdk().ready_delay = 0.5;
    }
    engine::AdMediationSdk& sdk() { return engine().service<engine::AdMediationSdk>(); }
    AdMediationManagers* wrapper() { return AdMediationManagers::Instance(); }
    // Starts the wrapper and lets its hidden banner and first interstitial load.
    AdMediationManagers* started() {
        AdMediationManagers* w = wrapper();
        // 0.6 s outlasts the ready_delay of 0.5 s, so the loads begun by the first Instance() call
        // are done on return.
        run_for(0.6);
        return w;
    }
    // Takes the size of the call list noted before an action and returns what was added since.
    // With nothing added both iterators are equal and the result is empty.
    std::vector<std::string> calls_since(std::size_t from) {
        return {sdk().calls().begin() + static_cast<long>(from), sdk().calls().end()};
    }
};

TEST_F(AdMediationManagersTest, CreatedOnceFromItsTemplateAndStartsTheSdk) {
    AdMediationManagers* w = wrapper();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->game_object()->name(), "AdMediationManagers");
    EXPECT_TRUE(w->game_object()->scene()->is_kept_scene());
    // The order matters as well as the content: init comes before any load, a banner load begins
    // by destroying the previous banner, and the hide after it makes this a preload instead of a
    // banner on screen.
    EXPECT_EQ(sdk().calls(), (std::vector<std::string>{"client_side_callbacks True",
                                                        "init a9c4e21b rewardedvideo,interstitial,banner",
                                                        "adapters_debug True", "load_interstitial", "destroy_banner",
                                                        "load_banner Smart Top", "hide_banner"}));
    EXPECT_TRUE(log().contains("AdMediationManagers.AdvertiserId : "));
    // The banner is preloaded hidden.
    run_for(0.6);
    EXPECT_TRUE(AdMediationManagers::bannerLoaded);
    EXPECT_FALSE(AdMediationManagers::IsWantShowShowBanner());
    EXPECT_FALSE(sdk().banner_visible());

    // A wrapper placed in a later scene goes at once and starts nothing.
    engine().scenes().add_to_build_list("Later", [](engine::Scene&) {
        engine::GameObject::create("Placed")->add_component<AdMediationManagers>();
    });
    engine().scenes().load_scene("Later");
    run_frames(2);
    // The first wrapper lives in the kept scene, so loading another scene does not destroy it and
    // the same pointer is still valid.
    EXPECT_EQ(wrapper(), w);
    EXPECT_EQ(engine::find_objects_of_type<AdMediationManagers>().size(), 1u);
    EXPECT_EQ(sdk().count_calls("init a9c4e21b rewardedvideo,interstitial,banner"), 1);
}

TEST_F(AdMediationManagersTest, MissingTemplateGivesNoWrapperAndIsNotTriedAgain) {
    restart_engine();  // a fresh process without the game's templates
    EXPECT_EQ(wrapper(), nullptr);
    // The template can be found from here on, so the null that follows shows that the first
    // failure is remembered.
    content::register_service_templates(engine());
    EXPECT_EQ(wrapper(), nullptr);
    EXPECT_FALSE(AdMediationManagers::IsRewardAdReady());
    // The static calls have to cope with there being no wrapper: the query answers false and
    // unlocking has no effect.
    AdMediationManagers::UnLockBanner(engine::GameObject::create("Holder"));
}

TEST_F(AdMediationManagersTest, ShowBannerReloadsOnlyForOtherOptions) {
    AdMediationManagers* w = started();
    BannerShowOptions bottom(AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner);
    // The cases run in order on one wrapper. The first two match the preloaded top smart banner
    // and only display it; the third changes the position, which forces a destroy and a new load.
    // Putting that one earlier would change what the others expect.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> calls;
    } cases[] = {
        {"same options, loaded", [&] { w->ShowBannerAd(BannerShowOptions()); }, {"display_banner"}},
        {"no options", [&] { w->ShowBannerAd(); }, {"display_banner"}},
        {"other options", [&] { w->ShowBannerAd(bottom); }, {"destroy_banner", "load_banner Smart Bottom"}},
    };
    for (const auto& c : cases) {
        std::size_t from = sdk().calls().size();
        c.act();
        EXPECT_EQ(calls_since(from), c.calls) << c.what;
        EXPECT_TRUE(AdMediationManagers::IsWantShowShowBanner());
    }
    EXPECT_EQ(AdMediationManagers::preBannerPosition(), AdBannerPosition::BOTTOM);
    EXPECT_TRUE(log().contains("DestroyBannerAd To Reload:Banner Loaded True --> PreOption :TOP,SmartBanner --> now "
                               "Option BOTTOM,SmartBanner"));
    // A reload is not ready until the new banner has loaded, and readiness is
    // for the last requested options only.
    EXPECT_FALSE(AdMediationManagers::IsBannerAdReady(bottom));
    // The new load was started by the third case and no time has passed since, so it is still
    // pending.
    EXPECT_TRUE(AdMediationManagers::IsWaitingLoadingBanner());
    run_for(0.6);
    EXPECT_TRUE(AdMediationManagers::IsBannerAdReady(bottom));
    EXPECT_FALSE(AdMediationManagers::IsBannerAdReady(BannerShowOptions()));
}

TEST_F(AdMediationManagersTest, LockListHidesTheBannerUntilTheLastHolderGoes) {
    AdMediationManagers* w = started();
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* b = engine::GameObject::create("B");
    w->ShowBannerAd();
    EXPECT_TRUE(sdk().banner_visible());

    AdMediationManagers::LockBanner(a);
    // Noted after the first lock, so the hide that lock caused is not counted against the second
    // one.
    std::size_t from = sdk().calls().size();
    AdMediationManagers::LockBanner(a);  // already listed: no second hide, no second entry
    EXPECT_TRUE(calls_since(from).empty());
    EXPECT_EQ(w->lockBannerItems.size(), 1u);
    EXPECT_FALSE(sdk().banner_visible());
    AdMediationManagers::LockBanner(b);
    EXPECT_FALSE(AdMediationManagers::IsWaitingBySpecialItem(a));  // two holders

    AdMediationManagers::UnLockBanner(a);
    EXPECT_FALSE(sdk().banner_visible());
    // The query is true only when the given object is the sole holder: with a and b listed it was
    // false for a, and with b alone it is true for b.
    EXPECT_TRUE(AdMediationManagers::IsWaitingBySpecialItem(b));
    // The banner comes back by itself, because ShowBannerAd() was called earlier and the wish for
    // a banner outlives the locks.
    AdMediationManagers::UnLockBanner(b);
    EXPECT_TRUE(sdk().banner_visible());

    // Unlocking the last holder of a banner that is not wanted leaves it hidden.
    AdMediationManagers::LockBanner(a);
    // Hiding withdraws the wish while the lock is still held, so the unlock below has nothing to
    // restore.
    w->HideBannerAd();
    AdMediationManagers::UnLockBanner(a);
    EXPECT_FALSE(sdk().banner_visible());
    EXPECT_FALSE(AdMediationManagers::IsWantShowShowBanner());
}

TEST_F(AdMediationManagersTest, DestroyedHolderStopsBlockingAtTheNextQuery) {
    AdMediationManagers* w = started();
    engine::GameObject* holder = engine::GameObject::create("Holder");
    // Position and type both differ from the preloaded banner, so this starts a new load that is
    // still running when the lock is taken.
    w->ShowBannerAd(BannerShowOptions(AdBannerPosition::BOTTOM, PromotBannerType::Banner));
    AdMediationManagers::LockBanner(holder);
    // A load is under way, yet the answer is false, because a locked banner does not count as
    // being waited for.
    EXPECT_FALSE(AdMediationManagers::IsWaitingLoadingBanner());
    // The banner finishing its load while locked is hidden again.
    run_for(0.6);
    EXPECT_TRUE(AdMediationManagers::bannerLoaded);
    EXPECT_FALSE(sdk().banner_visible());
    engine().destroy_immediate(holder);
    // Destroying the holder does not touch the list; its dead entry stays until HasLockByItems()
    // drops it, which is why the size is checked before that query and again after it.
    EXPECT_EQ(w->lockBannerItems.size(), 1u);
    EXPECT_FALSE(AdMediationManagers::HasLockByItems());
    EXPECT_TRUE(w->lockBannerItems.empty());
    EXPECT_TRUE(AdMediationManagers::IsInShowingBanner());
}

TEST_F(AdMediationManagersTest, RewardedVideoReportsOnlyTheLastRequestOnce) {
    AdMediationManagers* w = started();
    sdk().reward_time = 1.0;
    run_for(0.5);
    ASSERT_TRUE(AdMediationManagers::IsRewardAdReady());
    int first = 0, second = 0;
    // Only one completion is stored, and the second request replaces the first, so a single reward
    // event pays the later caller alone. The 1.2 s run below is longer than the reward_time of 1.0
    // s.
    w->ShowRewardAd([&] { ++first; });
    w->ShowRewardAd([&] { ++second; });
    EXPECT_TRUE(log().contains("AdMediationManagers.ShowRewardVideo : True --> Time:"));
    run_for(1.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A second rewarded event finds no stored completion.
    sdk().post([&] { sdk().rewarded_video_rewarded.invoke(engine::AdPlacement{}); });
    // The event is posted, not raised directly, so it needs a frame to be delivered.
    step();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(log().contains("RewardedVideoAdRewardedEvent, amount = 1 name = Coins"));
}

TEST_F(AdMediationManagersTest, InterstitialIsRequestedAgainAfterCloseAndFailures) {
    AdMediationManagers* w = started();
    ASSERT_TRUE(sdk().is_interstitial_ready());
    // The field refetch tells whether the event must lead to one more load_interstitial call.
    struct Case {
        const char* what;
        std::function<void()> event;
        bool refetch;
    } cases[] = {
        {"closed", [&] { sdk().interstitial_closed.invoke(); }, true},
        {"show failed", [&] { sdk().interstitial_show_failed.invoke({509, "No ads"}); }, true},
        {"load failed", [&] { sdk().interstitial_load_failed.invoke({508, "No fill"}); }, true},
        {"load failed without refetch", [&] {
             // Nothing turns this flag on again, so the row has to stay last; a failed-load row
             // after it would see no new request.
             w->autoRefetchWhileFetchFail = false;
             sdk().interstitial_load_failed.invoke({508, "No fill"});
         }, false},
    };
    for (const auto& c : cases) {
        // The wrapper already asked for an interstitial at start, so only the difference counts.
        int before = sdk().count_calls("load_interstitial");
        c.event();
        EXPECT_EQ(sdk().count_calls("load_interstitial") - before, c.refetch ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(log().contains("InterstitialAdShowFailEvent, code :  509, description : No ads"));

    // Showing when none is loaded only asks for one.
    sdk().set_interstitial_ready(false);
    int shows = sdk().count_calls("show_interstitial");
    w->ShowInterstitialAds();
    EXPECT_EQ(sdk().count_calls("show_interstitial"), shows);
}

TEST_F(AdMediationManagersTest, LogLinesCarryTheClassAndTimeAndCanBeSilenced) {
    AdMediationManagers* w = started();
    std::vector<std::string> forwarded;
    w->additionLogInfo.add_listener([&](const std::string& line) { forwarded.push_back(line); });
    w->HideBannerAd();
    ASSERT_EQ(forwarded.size(), 1u);
    // rfind with position 0 compared to 0 tests for a prefix, as the time that follows differs
    // from run to run.
    EXPECT_EQ(forwarded[0].rfind("AdMediationManagers.HideBannerAd: --> Time:", 0), 0u);
    EXPECT_TRUE(log().has(engine::LogLevel::Info, forwarded[0]));
    w->showDebugLog = false;
    w->HideBannerAd();
    // Silencing stops the listeners too, so the count stays at the one line from before.
    EXPECT_EQ(forwarded.size(), 1u);
}

} // namespace
