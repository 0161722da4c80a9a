/*
 * Lets the player earn shop coins by watching videos, with a limit on views followed by a wait.
 * The state is kept in the preferences: CanWatch says whether watching is allowed, CanWatchTimes
 * counts views and LastReTime holds the end of the wait. Start restores the look from them,
 * OnWatchVideo asks the hub for a video, and OnRewardAdCompleted pays and updates them. Update
 * then counts down and lifts the wait. Of the three looks, WatchAd, NoAdToWatch and Wait, one is
 * shown while the other two are hidden.
 */
#include "services/ads/ShopWacthAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/WatchAdGetReward.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(ShopWacthAd, SDKComponent, "ShopWacthAd") {
    c.field("nowAdState", &ShopWacthAd::nowAdState);
    c.field("wait", &ShopWacthAd::wait);
    c.field("coinCount", &ShopWacthAd::coinCount);
    c.method("OnWatchVideo", &ShopWacthAd::OnWatchVideo);
}

namespace {
engine::Prefs& prefs() { return engine::Engine::current().prefs(); }
} // namespace

void ShopWacthAd::ChangeCoin(int count) {
    // Stays in scope during the payment, so the coins are booked under this reason.
    MoneyReason reason("video reward");
    Main::PayReward(count, false);
}

double ShopWacthAd::ReadCooldownEnd() {
    return WatchAdGetReward::ReadCooldownEnd("LastReTime", kWaitTime, "ShopWacthAd", this);
}

int ShopWacthAd::ReadViews() { return WatchAdGetReward::ReadViews("CanWatchTimes", kWatchTimes, "ShopWacthAd", this); }

// Picks the look for a player who is not waiting; nowAdState must be up to date before the call.
void ShopWacthAd::ShowAllowedLooks() {
    if (nowAdState) {
        UITween::SetTweenTarget("WatchAd");
        UITween::SetTweenHide("NoAdToWatch");
    } else {
        UITween::SetTweenHide("WatchAd");
        UITween::SetTweenTarget("NoAdToWatch");
    }
    UITween::SetTweenHide("Wait");
}

void ShopWacthAd::start() {
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    // A missing key reads as 1, so a new player may watch at once.
    if (prefs().get_int("CanWatch", 1) == 1) {
        ShowAllowedLooks();
    } else {
        // The end time was saved as text, so a wait begun in an earlier session carries on from
        // where the clock now stands.
        lastTime = ReadCooldownEnd();
        wait = true;
        UITween::SetTweenHide("WatchAd");
        UITween::SetTweenHide("NoAdToWatch");
        UITween::SetTweenTarget("Wait");
    }
}

void ShopWacthAd::update() {
    // Only a video that becomes ready is shown; one that stops being ready keeps the watch look.
    if (!nowAdState && SDKManager::Instance()->IsRewardAdReady()) {
        nowAdState = true;
        // During a wait only the flag is noted; ShowAllowedLooks uses it when the wait ends.
        if (!wait) {
            UITween::SetTweenTarget("WatchAd");
            UITween::SetTweenHide("NoAdToWatch");
            UITween::SetTweenHide("Wait");
        }
    }
    // The wait look (after each video, until the next is ready) always shows its minutes.
    const float remaining = WatchAdGetReward::SecondsUntil(lastTime);
    // Minutes are rounded up and not allowed below zero: 61 seconds left shows 2, 60 shows 1, and
    // 90 seconds past the end shows 0.
    if (engine::Text* label = text.get())
        label->set_text(std::to_string(std::max(0, static_cast<int>(std::ceil(remaining / 60.0f)))));
    if (!wait) return;
    if (remaining <= 0) {
        wait = false;
        // Saved as well as cleared in memory, so the next start does not go back to the wait look.
        prefs().set_int("CanWatch", 1);
        ShowAllowedLooks();
    }
}

void ShopWacthAd::OnWatchVideo() { SDKManager::Instance()->WatchRewardAd(this); }

void ShopWacthAd::OnRewardAdCompleted() {
    AnalyticsEvent::LogEvent(AnalyticsEvent::Words{"Watch Free Coin Ad", "Coin Count :", std::to_string(coinCount)});
    engine::log_info("Coin Count : " + std::to_string(coinCount), this);
    // The coins and the count of watched adverts are saved as one.
    engine::Prefs::Transaction reward(prefs());
    ChangeCoin(coinCount);

    // Written after every video, not only the last allowed one, so the minutes on the wait look
    // have an end time to count towards.
    prefs().set_string("LastReTime", WatchAdGetReward::TimeText(WatchAdGetReward::YearSecondsNow() + kWaitTime));
    const int count = ReadViews() + 1;
    prefs().set_int("CanWatchTimes", count);
    // When ReadViews gives kWatchTimes - 1, this video reaches the limit: watching is blocked and
    // the count returns to 0 for the round after the wait.
    if (count >= kWatchTimes) {
        prefs().set_int("CanWatch", 0);
        prefs().set_int("CanWatchTimes", 0);
        wait = true;
    } else {
        wait = false;
    }
    // Cleared so that update sees the next ready video as a change and, when no wait is on, swaps
    // the wait look for the watch look.
    nowAdState = false;
    // Reads back the time just saved, so update counts towards the same end that a restart would
    // find.
    lastTime = ReadCooldownEnd();
    UITween::SetTweenHide("WatchAd");
    UITween::SetTweenHide("NoAdToWatch");
    UITween::SetTweenTarget("Wait");
}
