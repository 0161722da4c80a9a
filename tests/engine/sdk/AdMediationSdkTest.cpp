/*
 * Drives simulated banners, interstitials and rewarded videos by letting engine time pass, and
 * checks the service's state and events. State changes at once or when a delay runs out, while
 * events wait in a queue until a receiver component exists and a frame runs. That is why a step()
 * or run_for() stands between a call and the check of its events. Listeners append events as text
 * to one shared list, so order across event kinds can be compared.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdk/AdMediationEventReceiver.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class AdMediationSdkTest : public testing_support::EngineTest {
protected:
    engine::AdMediationSdk& sdk() { return engine().service<engine::AdMediationSdk>(); }
    std::vector<std::string> heard;

    // Turns events into text with their payload, such as "rewarded Coins 50", so one vector
    // comparison checks kind, order and values. Banner clicks are not recorded here.
    void listen() {
        auto& s = sdk();
        s.banner_loaded.add_listener([this] { heard.push_back("banner_loaded"); });
        s.interstitial_ready.add_listener([this] { heard.push_back("interstitial_ready"); });
        s.interstitial_opened.add_listener([this] { heard.push_back("interstitial_opened"); });
        s.interstitial_show_succeeded.add_listener([this] { heard.push_back("interstitial_show_succeeded"); });
        s.interstitial_show_failed.add_listener(
            [this](const engine::AdError& e) { heard.push_back("interstitial_show_failed " + std::to_string(e.code)); });
        s.interstitial_closed.add_listener([this] { heard.push_back("interstitial_closed"); });
        s.rewarded_video_availability_changed.add_listener(
            [this](bool v) { heard.push_back(std::string("availability ") + (v ? "true" : "false")); });
        s.rewarded_video_opened.add_listener([this] { heard.push_back("rewarded_opened"); });
        s.rewarded_video_started.add_listener([this] { heard.push_back("rewarded_started"); });
        s.rewarded_video_ended.add_listener([this] { heard.push_back("rewarded_ended"); });
        s.rewarded_video_rewarded.add_listener([this](const engine::AdPlacement& p) {
            heard.push_back("rewarded " + p.reward_name + " " + std::to_string(p.reward_amount));
        });
        s.rewarded_video_closed.add_listener([this] { heard.push_back("rewarded_closed"); });
    }
    void add_receiver() { engine::GameObject::create("Events")->add_component<engine::AdMediationEventReceiver>(); }
};

TEST_F(AdMediationSdkTest, EventsWaitForAReceiverAndArriveOnItsFrame) {
    listen();
    sdk().ready_delay = 0.5;
    // Three kinds are named, yet one event is pending after 1 s: the rewarded video becomes
    // available by itself, while the others have to be loaded by a call.
    sdk().init("a1b2c3d4", {"rewardedvideo", "interstitial", "banner"});
    run_for(1.0);
    EXPECT_TRUE(sdk().is_rewarded_video_available());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk().pending_events(), 1u);
    add_receiver();
    step();
    EXPECT_EQ(heard, std::vector<std::string>{"availability true"});
}

TEST_F(AdMediationSdkTest, SimulatedInterstitialBecomesReadyShowsAndCloses) {
    listen();
    add_receiver();
    sdk().ready_delay = 1.0;
    sdk().interstitial_time = 2.0;
    // Nothing is loaded yet, so the show fails, and the failure is heard as an event carrying code
    // 509.
    sdk().show_interstitial();
    step();
    sdk().load_interstitial();
    sdk().load_interstitial();  // a second request while loading adds nothing
    // 0.9 s is short of the 1.0 s delay; the next 0.2 s bring the total to 1.1 s and pass it.
    run_for(0.9);
    EXPECT_FALSE(sdk().is_interstitial_ready());
    run_for(0.2);
    EXPECT_TRUE(sdk().is_interstitial_ready());
    sdk().show_interstitial();
    step();
    EXPECT_TRUE(sdk().showing_interstitial());
    run_for(2.1);
    EXPECT_FALSE(sdk().showing_interstitial());
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial_show_failed 509", "interstitial_ready",
                                               "interstitial_opened", "interstitial_show_succeeded",
                                               "interstitial_closed"}));
    // The call log counts both requests, though they led to a single interstitial_ready.
    EXPECT_EQ(sdk().count_calls("load_interstitial"), 2);
}

TEST_F(AdMediationSdkTest, RewardedVideoPaysAfterItsTimeAndComesBackLater) {
    listen();
    add_receiver();
    sdk().ready_delay = 1.0;
    sdk().reward_time = 3.0;
    sdk().reward_placement.reward_amount = 50;
    sdk().init("a1b2c3d4");
    run_for(1.1);
    heard.clear();
    sdk().show_rewarded_video();
    EXPECT_FALSE(sdk().is_rewarded_video_available());
    // Stops at 2.9 s of the 3.0 s, so the reward must not be heard yet; 0.2 s later it is.
    run_for(2.9);
    EXPECT_EQ(heard, (std::vector<std::string>{"availability false", "rewarded_opened", "rewarded_started"}));
    run_for(0.2);
    EXPECT_EQ(heard.size(), 6u);
    // The name comes from the placement's default, as the test sets just the amount.
    EXPECT_EQ(heard[4], "rewarded Coins 50");
    EXPECT_EQ(heard[5], "rewarded_closed");
    // The clock now stands at 4.1 s after the show, past 3.0 s of video plus a new delay of 1.0 s.
    run_for(1.0);
    EXPECT_TRUE(sdk().is_rewarded_video_available());
    EXPECT_EQ(heard.back(), "availability true");
}

TEST_F(AdMediationSdkTest, BannerLoadsWithItsOptionsAndHidesOrShows) {
    listen();
    add_receiver();
    sdk().ready_delay = 0.5;
    sdk().load_banner(engine::AdBannerSize::Smart, engine::AdBannerPlace::Bottom);
    // Hiding while the load is still running has to last: the banner loads and reports it, but
    // stays out of sight.
    sdk().hide_banner();
    run_for(0.6);
    EXPECT_TRUE(sdk().banner_loaded_now());
    EXPECT_FALSE(sdk().banner_visible());
    EXPECT_EQ(sdk().banner_place(), engine::AdBannerPlace::Bottom);
    sdk().display_banner();
    EXPECT_TRUE(sdk().banner_visible());
    sdk().destroy_banner();
    EXPECT_FALSE(sdk().banner_requested());
    EXPECT_EQ(heard, std::vector<std::string>{"banner_loaded"});
    EXPECT_EQ(sdk().calls().front(), "load_banner Smart Bottom");
}

// The banner on screen follows the SDK's banner: shown while loaded and not
// hidden, at the edge and in the size asked for; a tap is a banner click.
TEST_F(AdMediationSdkTest, BannerOnScreenFollowsTheBannerAndATapIsAClick) {
    add_receiver();
    int clicks = 0;
    sdk().banner_clicked.add_listener([&] { ++clicks; });
    sdk().ready_delay = 0.5;
    sdk().load_banner(engine::AdBannerSize::Banner, engine::AdBannerPlace::Bottom);
    engine::GameObject* root = engine::GameObject::find("AdMediationBanner");
    ASSERT_NE(root, nullptr);
    engine::Transform* strip = root->transform()->find("Banner");
    ASSERT_NE(strip, nullptr);
    step();
    EXPECT_FALSE(strip->game_object()->active_self());  // still loading
    run_for(0.6);
    ASSERT_TRUE(strip->game_object()->active_self());
    auto* rect = strip->game_object()->get_component<engine::RectTransform>();
    // Anchored at the middle of the bottom edge with a fixed size. The Smart banner further down
    // has x anchors 0 and 1 instead, so it stretches across the width.
    EXPECT_EQ(rect->anchor_min(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(rect->size_delta(), engine::Vector2(400, 60));
    // The click is invoked on the button itself; the event still reaches the listener through the
    // receiver, hence the step.
    strip->game_object()->get_component<engine::Button>()->on_click.invoke();
    step();
    EXPECT_EQ(clicks, 1);

    sdk().hide_banner();
    step();
    EXPECT_FALSE(strip->game_object()->active_self());
    // A new load also ends the hiding, and it reuses the same objects: strip and rect were fetched
    // before and are read again.
    sdk().load_banner(engine::AdBannerSize::Smart, engine::AdBannerPlace::Top);
    run_for(0.6);
    ASSERT_TRUE(strip->game_object()->active_self());
    EXPECT_EQ(rect->anchor_min(), engine::Vector2(0, 1));
    EXPECT_EQ(rect->anchor_max(), engine::Vector2(1, 1));
    // One banner object for the run, kept across scene loads.
    EXPECT_EQ(engine::GameObject::find("AdMediationBanner"), root);
    EXPECT_TRUE(root->scene()->is_kept_scene());
}

} // namespace
