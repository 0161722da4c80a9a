#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "services/ads/ShopWacthAd.h"
#include "services/ads/WatchAdButtonWithTwoStates.h"
#include "services/ads/WatchAdGetReward.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"
#include "support/EngineTest.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"

namespace {

using engine::GameObject;

class RewardedAdButtonsTest : public testing_support::EngineTest {
protected:
    RewardedAdButtonsTest() { Boot(); }

    // The game's start on the current preferences: content, a canvas, the clock at noon on 1 June.
    void Boot(double minute = 0) {
        content::register_content(engine());
        ads().reward_time = 1.0;
        ads().ready_delay = 30;  // the tests make the next video ready themselves
        engine().clock().set(2026, 6, 1, 12, 0, minute * 60);
        canvas = GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
    }
    void Restart(double minute) {
        restart_engine();
        Boot(minute);
    }

    engine::AdMediationSdk& ads() { return engine().service<engine::AdMediationSdk>(); }
    engine::Prefs& prefs() { return engine().prefs(); }

    engine::Button* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::create(name, parent->transform());
        go->add_component<engine::RectTransform>();
        return go->add_component<engine::Button>();
    }

    // A limited button under "Canvas/Gift" with its three buttons and the wait button's label.
    WatchAdGetReward* MakeLimited(const std::string& keyWord = "Gift") {
        GameObject* root = GameObject::create("Gift", canvas->transform());
        root->add_component<engine::RectTransform>();
        auto* w = root->add_component<WatchAdGetReward>();
        w->keyWord = keyWord;
        w->watchAdButton = MakeButton("Watch", root);
        w->waitAdButton = MakeButton("Wait", root);
        w->noAdButton = MakeButton("NoAd", root);
        GameObject* label = GameObject::create("Time", w->waitAdButton->transform());
        label->add_component<engine::RectTransform>();
        w->text = label->add_component<engine::Text>();
        w->OnReward.add_listener([this] { ++rewards; });
        return w;
    }

    // "watch", "wait" or "noad": the one button of the three that shows, or "mixed".
    static std::string Look(const WatchAdGetReward& w) {
        const bool watch = w.watchAdButton->game_object()->active_self();
        const bool wait = w.waitAdButton->game_object()->active_self();
        const bool none = w.noAdButton->game_object()->active_self();
        if (watch + wait + none != 1) return "mixed";
        return watch ? "watch" : wait ? "wait" : "noad";
    }

    // A press on the watch button with a video ready, and the video played to its end.
    void WatchOnce(WatchAdGetReward& w) {
        ads().set_rewarded_video_available(true);
        step();
        ASSERT_EQ(Look(w), "watch");
        w.watchAdButton->press();
        ASSERT_TRUE(ads().showing_rewarded_video());
        run_for(ads().reward_time + 0.1);
    }

    static std::string OpenTip() {
        return InfoWindowsCtrl::sington && InfoWindowsCtrl::sington->info ? InfoWindowsCtrl::sington->info->text()
                                                                           : "<no dialog>";
    }

    // The shop's coin button under "Canvas/Shop" and its three looks.
    struct Shop {
        ShopWacthAd* button;
        UITween *watch, *noAd, *wait;
    };
    Shop MakeShop() {
        auto tween = [&](const char* id) {
            GameObject* go = GameObject::create(id, canvas->transform());
            auto* t = go->add_component<UITween>();
            t->tweenName = id;
            t->tweenType = UITween::UITweenType::uiScale;
            t->showTargetScale = {1, 1, 1};
            t->hideScale = {0, 0, 1};
            return t;
        };
        Shop shop{nullptr, tween("WatchAd"), tween("NoAdToWatch"), tween("Wait")};
        GameObject* shopObject = GameObject::create("Shop", canvas->transform());
        shop.button = shopObject->add_component<ShopWacthAd>();
        shop.button->text = GameObject::create("Minutes", shopObject->transform())->add_component<engine::Text>();
        return shop;
    }
    static bool Shown(const UITween* t) { return t->transform()->local_scale().x == 1.0f; }

    GameObject* canvas = nullptr;
    int rewards = 0;
};

TEST_F(RewardedAdButtonsTest, TheRemainingCooldownShowsAsMinutesAndSecondsCutTowardZero) {
    const std::pair<float, const char*> cases[] = {
        {599.7f, "09:59"}, {600.0f, "10:00"}, {60.0f, "01:00"}, {59.99f, "00:59"}, {0.4f, "00:00"}, {3600.0f, "60:00"}};
    for (const auto& [remaining, shown] : cases) EXPECT_EQ(WatchAdGetReward::MinutesSecondsText(remaining), shown);
    for (double t : {0.0, 86400.5, 31622399.123456789, 1.0 / 3.0})
        EXPECT_EQ(WatchAdGetReward::ParseTime(WatchAdGetReward::TimeText(t), "k"), t);
}

TEST_F(RewardedAdButtonsTest, TheThirdViewStartsACooldownThatSurvivesARestart) {
    WatchAdGetReward* w = MakeLimited();
    for (int view = 1; view <= 2; ++view) {
        WatchOnce(*w);
        EXPECT_EQ(rewards, view);
        EXPECT_EQ(prefs().get_int("GiftCanWatchTimes"), view);
        EXPECT_EQ(prefs().get_int("GiftCanWatch", 1), 1);
        EXPECT_EQ(Look(*w), "noad");  // until the next video is ready
    }
    WatchOnce(*w);
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(prefs().get_int("GiftCanWatch", 1), 0);
    EXPECT_EQ(prefs().get_int("GiftCanWatchTimes"), 0);
    EXPECT_TRUE(w->wait);
    step();
    EXPECT_EQ(Look(*w), "wait");
    EXPECT_EQ(w->text->text(), "09:59");
    // The cooldown ends 600 s after the third view.
    const double end = WatchAdGetReward::ParseTime(prefs().get_string("GiftLastReTime"), "GiftLastReTime");
    const double paidAt = engine().clock().now().year_seconds();
    EXPECT_NEAR(end - paidAt, 600, 0.2);

    // Four minutes later the game starts again: still waiting, about six minutes left, whatever the readiness.
    const double minute = (paidAt - engine::LocalDateTime{2026, 6, 1, 12, 0, 0}.year_seconds()) / 60.0;
    Restart(minute + 4);
    w = MakeLimited();
    ads().set_rewarded_video_available(true);
    step();
    EXPECT_EQ(Look(*w), "wait");
    EXPECT_EQ(w->text->text().substr(0, 4), "05:5");
    engine().clock().advance(6 * 60);
    step();
    EXPECT_FALSE(w->wait);
    EXPECT_EQ(prefs().get_int("GiftCanWatch", 1), 1);
    EXPECT_EQ(Look(*w), "watch");

    // The count starts again from nothing.
    WatchOnce(*w);
    EXPECT_EQ(prefs().get_int("GiftCanWatchTimes"), 1);
    EXPECT_FALSE(w->wait);
}

TEST_F(RewardedAdButtonsTest, ACooldownOverNewYearsMidnightEndsOnTime) {
    WatchAdGetReward* w = MakeLimited();
    w->watchTimes = 1;
    engine().clock().set(2026, 12, 31, 23, 55, 0);
    step();
    rewards = 0;
    WatchOnce(*w);
    ASSERT_TRUE(w->wait);
    engine().clock().set(2027, 1, 1, 0, 1, 0);  // about four minutes to go
    step();
    EXPECT_EQ(Look(*w), "wait");
    EXPECT_EQ(w->text->text().substr(0, 3), "04:");
    engine().clock().set(2027, 1, 1, 0, 5, 2);
    ads().set_rewarded_video_available(true);
    step();
    EXPECT_EQ(Look(*w), "watch");
    EXPECT_EQ(prefs().get_int("GiftCanWatch", 1), 1);
}

TEST_F(RewardedAdButtonsTest, LooksFollowTheReadinessEachFrame) {
    WatchAdGetReward* limited = MakeLimited();
    auto* two = GameObject::create("Two", canvas->transform())->add_component<WatchAdButtonWithTwoStates>();
    two->availableObject = GameObject::create("Available", two->transform());
    two->noAvailableObject = GameObject::create("NoAvailable", two->transform());
    GameObject* advertObject = MakeButton("Advert", canvas)->game_object();
    auto* advert = advertObject->add_component<RewardWatchAdButton>();
    GameObject* yes = GameObject::create("Yes", advertObject->transform());
    GameObject* no = GameObject::create("No", advertObject->transform());
    advert->adStateAvailableText = yes->add_component<engine::Text>();
    advert->adStateNoAvailableText = no->add_component<engine::Text>();

    for (bool ready : {false, true, false, true}) {
        SCOPED_TRACE(ready);
        ads().set_rewarded_video_available(ready);
        step();
        EXPECT_EQ(Look(*limited), ready ? "watch" : "noad");
        EXPECT_EQ(two->availableObject->active_self(), ready);
        EXPECT_EQ(two->noAvailableObject->active_self(), !ready);
        EXPECT_EQ(yes->active_self(), ready);
        EXPECT_EQ(no->active_self(), !ready);
    }
}

TEST_F(RewardedAdButtonsTest, ASecondCompletionWithinHalfASecondCreditsNothing) {
    WatchAdGetReward* w = MakeLimited();
    step();
    SDKManager* hub = SDKManager::Instance();
    hub->rewardResultMessTarget = w;
    hub->WatchRewardAdComplete();
    run_for(0.3);
    hub->WatchRewardAdComplete();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(prefs().get_int("GiftCanWatchTimes"), 1);
    run_for(0.3);
    hub->WatchRewardAdComplete();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(prefs().get_int("GiftCanWatchTimes"), 2);
    EXPECT_TRUE(log().contains("GiftOnRewardAdCompleted"));
}

TEST_F(RewardedAdButtonsTest, RewardButtonsRunTheOwnersStepsAndTheNoAdvertTip) {
    struct Case {
        const char* name;
        bool item;
        bool showDialog;
        const char* tip;
    };
    const Case cases[] = {{"button", false, true, "Please check your internet connection"},
                          {"button, no dialog", false, false, "<no dialog>"},
                          {"item", true, true, "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoWindowsCtrl::ClearInfo();
        step();
        std::vector<std::string> steps;
        GameObject* go = MakeButton(c.name, canvas)->game_object();
        auto wire = [&](auto* b) {
            b->showNoVailableAdDialog = c.showDialog;
            b->availableAction = [&] { steps.push_back("available"); };
            b->availableActionButton = [&](auto* self) {
                steps.push_back("ask");
                SDKManager::Instance()->WatchRewardAd(self);
            };
            b->noAvailableAction = [&] { steps.push_back("none"); };
            b->noAvailableActionButton = [&](auto*) { steps.push_back("none button"); };
            b->finishWatchAdAction = [&] { steps.push_back("finish"); };
            b->finishWatchAdActionButton = [&, b](auto* self) { steps.push_back(self == b ? "finish button" : "?"); };
        };
        SDKComponent* button = nullptr;
        if (c.item) {
            auto* b = go->add_component<RewardWatchAdButtonItem>();
            wire(b);
            button = b;
        } else {
            auto* b = go->add_component<RewardWatchAdButton>();
            wire(b);
            button = b;
        }
        auto click = [&] {
            if (c.item) static_cast<RewardWatchAdButtonItem*>(button)->OnClickWatchVideo();
            else static_cast<RewardWatchAdButton*>(button)->OnClickWatchVideo();
        };

        ads().set_rewarded_video_available(false);
        step();
        click();
        EXPECT_EQ(steps, (std::vector<std::string>{"none", "none button"}));
        EXPECT_FALSE(ads().showing_rewarded_video());
        EXPECT_EQ(OpenTip(), c.tip);

        steps.clear();
        ads().set_rewarded_video_available(true);
        click();
        EXPECT_EQ(steps, (std::vector<std::string>{"available", "ask"}));
        run_for(ads().reward_time + 0.1);
        EXPECT_EQ(steps, (std::vector<std::string>{"available", "ask", "finish", "finish button"}));
        engine().destroy(go);
    }
}

TEST_F(RewardedAdButtonsTest, TwoStateButtonWithoutAVideoInvokesItsNoAdvertListInsteadOfAsking) {
    auto* two = GameObject::create("Two", canvas->transform())->add_component<WatchAdButtonWithTwoStates>();
    int none = 0;
    two->onNoAvailable.add_listener([&] { ++none; });
    two->OnReward.add_listener([&] { ++rewards; });
    step();
    two->OnClickWatchVideo();
    EXPECT_EQ(none, 1);
    EXPECT_EQ(ads().count_calls("show_rewarded_video"), 0);
    ads().set_rewarded_video_available(true);
    two->OnClickWatchVideo();
    run_for(ads().reward_time + 0.1);
    EXPECT_EQ(none, 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAdButtonsTest, ShopCoinsPayEachViewAndShareTheirLimitWithAnEmptyKeyWord) {
    const Shop made = MakeShop();
    ShopWacthAd* shop = made.button;
    UITween *watch = made.watch, *noAd = made.noAd, *wait = made.wait;
    auto shown = [](UITween* t) { return Shown(t); };
    step();
    EXPECT_TRUE(shown(noAd));
    EXPECT_FALSE(shown(watch) || shown(wait));

    auto user = Main::Sington()->GetUserData();
    const int before = user->money();
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        ads().set_rewarded_video_available(true);
        step();
        EXPECT_TRUE(shown(watch));
        shop->OnWatchVideo();
        run_for(ads().reward_time + 0.1);
        EXPECT_EQ(user->money() - before, 1000 * view);
        EXPECT_TRUE(shown(wait));
        EXPECT_FALSE(shown(watch) || shown(noAd));
        // The wait look always says how long: never "Please wait  min" without a number.
        EXPECT_EQ(shop->text->text(), "10");
    }
    EXPECT_TRUE(shop->wait);
    EXPECT_EQ(prefs().get_int("CanWatch", 1), 0);
    EXPECT_EQ(shop->text->text(), "10");
    const auto& events = engine().service<engine::AnalyticsSdk>().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name.rfind("Watch_Free_Coin_Ad", 0), 0u) << events.back().name;

    // A limited button with no key word sees the shop's cooldown.
    WatchAdGetReward* shared = MakeLimited("");
    step();
    EXPECT_EQ(Look(*shared), "wait");
    engine().clock().advance(599);
    step();
    EXPECT_EQ(shop->text->text(), "1");
    engine().clock().advance(2);
    ads().set_rewarded_video_available(true);
    run_for(0.1);
    EXPECT_FALSE(shop->wait);
    EXPECT_TRUE(shown(watch));
    EXPECT_EQ(Look(*shared), "watch");
}

// Saved values the game never writes: a cooldown end far ahead waits one
// cooldown at most, one that is no number has ended, and a view count out of
// 0..2 is read inside it, so the three-view limit holds and nothing overflows.
TEST_F(RewardedAdButtonsTest, TheShopButtonsSavedStateIsReadInItsRange) {
    struct Case {
        const char* name;
        int canWatch;
        const char* cooldownEnd;
        int views;
        bool waitsAtStart;      // the cooldown runs when the shop opens
        bool waitsAfterAView;   // one more view starts the cooldown
        const char* logged;
    };
    const Case cases[] = {
        {"an end far ahead", 0, "1e300", 0, true, false, "lies more than 600 s ahead"},
        {"an end past any number", 0, "inf", 0, true, false, "lies more than 600 s ahead"},
        {"an end a day ahead", 0, "", 0, true, false, "lies more than 600 s ahead"},
        {"an end that is no number", 0, "nan", 0, false, false, "nan is no moment of the year"},
        {"an end far behind", 0, "-1e300", 0, false, false, "-1e300 is no moment of the year"},
        {"a view count far below none", 1, "0", -1000000, false, false, "\"CanWatchTimes\" -1000000 is out of range"},
        {"a view count at the int cap", 1, "0", 2147483647, false, true, "\"CanWatchTimes\" 2147483647 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(0);
        prefs().set_int("CanWatch", c.canWatch);
        prefs().set_string("LastReTime", *c.cooldownEnd ? std::string(c.cooldownEnd)
                                                       : WatchAdGetReward::TimeText(WatchAdGetReward::YearSecondsNow() + 86400));
        prefs().set_int("CanWatchTimes", c.views);
        const Shop shop = MakeShop();
        step();
        if (c.waitsAtStart) {
            ASSERT_TRUE(shop.button->wait);
            EXPECT_EQ(shop.button->text->text(), "10");
            engine().clock().advance(601);
            step();
        }
        EXPECT_FALSE(shop.button->wait);
        EXPECT_FALSE(Shown(shop.wait));

        auto user = Main::Sington()->GetUserData();
        const int before = user->money();
        ads().set_rewarded_video_available(true);
        step();
        shop.button->OnWatchVideo();
        run_for(ads().reward_time + 0.1);
        EXPECT_EQ(user->money() - before, 1000);
        EXPECT_EQ(shop.button->wait, c.waitsAfterAView);
        const int views = prefs().get_int("CanWatchTimes", -1);
        EXPECT_EQ(views, c.waitsAfterAView ? 0 : 1);
        EXPECT_TRUE(log().contains(c.logged));
    }
}

// The limited reward buttons (the gift, the fuel) read their saved state the
// way the shop does: a cooldown end far ahead waits one cooldown, one that is
// no number has ended, and a view count out of range keeps the view limit.
TEST_F(RewardedAdButtonsTest, ALimitedButtonsSavedStateIsReadInItsRange) {
    struct Case {
        const char* name;
        int canWatch;
        const char* cooldownEnd;
        int views;
        bool waitsAtStart;     // the cooldown runs when the button starts
        bool waitsAfterAView;  // one more view starts the cooldown
        const char* logged;
    };
    const Case cases[] = {
        {"an end far ahead", 0, "1e300", 0, true, false, "lies more than 600 s ahead"},
        {"an end that is no number", 0, "nan", 0, false, false, "nan is no moment of the year"},
        {"a view count far below none", 1, "0", -1000000, false, false, "\"GiftCanWatchTimes\" -1000000 is out of range"},
        {"a view count at the int cap", 1, "0", 2147483647, false, true, "\"GiftCanWatchTimes\" 2147483647 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(0);
        prefs().set_int("GiftCanWatch", c.canWatch);
        prefs().set_string("GiftLastReTime", c.cooldownEnd);
        prefs().set_int("GiftCanWatchTimes", c.views);
        rewards = 0;
        WatchAdGetReward* w = MakeLimited();
        step();
        if (c.waitsAtStart) {
            ASSERT_TRUE(w->wait);
            EXPECT_EQ(w->text->text(), "10:00");
            engine().clock().advance(601);
            step();
        }
        EXPECT_FALSE(w->wait);
        WatchOnce(*w);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(w->wait, c.waitsAfterAView);
        EXPECT_EQ(prefs().get_int("GiftCanWatchTimes", -1), c.waitsAfterAView ? 0 : 1);
        EXPECT_TRUE(log().contains(c.logged));
    }
}

TEST_F(RewardedAdButtonsTest, ThePressEffectBreathesOnGameTimeAndGrowsWhilePressed) {
    WatchAdGetReward* w = MakeLimited();
    ads().set_rewarded_video_available(true);
    step();
    auto* effect = w->watchAdButton->game_object()->get_component<WatchAdGetRewardButtonEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(w->noAdButton->game_object()->get_component<WatchAdGetRewardButtonEffect>()->IsAnimate);
    engine::Transform* t = effect->transform();
    run_for(0.5);
    EXPECT_NEAR(t->local_scale().x, 1.1f, 0.01f);  // breathed out to its top
    run_for(0.5);
    EXPECT_LT(effect->nowValue, 1.1f);  // and back in

    engine().time().set_time_scale(0);
    const engine::Vector3 still = t->local_scale();
    engine::UiTestDriver::send(*effect->game_object(), engine::EventTriggerType::PointerDown);
    run_for(0.5);
    EXPECT_EQ(t->local_scale(), still);
    engine().time().set_time_scale(1);
    run_for(0.5);
    EXPECT_GT(t->local_scale().x, effect->nowValue * 1.09f);  // grown by a tenth while pressed
    engine::UiTestDriver::send(*effect->game_object(), engine::EventTriggerType::PointerUp);
    run_for(0.5);
    EXPECT_NEAR(t->local_scale().x, effect->nowValue, 0.02f);
}

} // namespace
