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
    MoneyReason reason("video reward");
    Main::PayReward(count, false);
}

double ShopWacthAd::ReadCooldownEnd() {
    const double end = WatchAdGetReward::ParseTime(prefs().get_string("LastReTime"), "LastReTime");
    // A moment of the year lies within a year and a wait of now.
    constexpr double kMostSeconds = 400 * 86400.0;
    if (std::isnan(end) || end < -kMostSeconds) {
        engine::log_error("ShopWacthAd: the cooldown end \"LastReTime\" " + prefs().get_string("LastReTime") +
                              " is no moment of the year; the cooldown is over",
                          this);
        return 0;
    }
    // An end further ahead than one wait is a save the game never wrote: it waits one wait.
    if (end > kMostSeconds || WatchAdGetReward::SecondsUntil(end) > kWaitTime) {
        const double clamped = WatchAdGetReward::YearSecondsNow() + kWaitTime;
        engine::log_warning("ShopWacthAd: the cooldown end \"LastReTime\" " + prefs().get_string("LastReTime") +
                                " lies more than " + std::to_string(static_cast<int>(kWaitTime)) +
                                " s ahead; the cooldown ends " + std::to_string(static_cast<int>(kWaitTime)) +
                                " s from now",
                            this);
        prefs().set_string("LastReTime", WatchAdGetReward::TimeText(clamped));
        return clamped;
    }
    return end;
}

int ShopWacthAd::ReadViews() {
    const int views = prefs().get_int("CanWatchTimes", 0);
    if (views >= 0 && views < kWatchTimes) return views;
    const int to = std::clamp(views, 0, kWatchTimes - 1);
    engine::log_warning("ShopWacthAd: the view count \"CanWatchTimes\" " + std::to_string(views) + " is out of range 0.." +
                            std::to_string(kWatchTimes - 1) + "; it is read as " + std::to_string(to),
                        this);
    return to;
}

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
    if (prefs().get_int("CanWatch", 1) == 1) {
        ShowAllowedLooks();
    } else {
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
        if (!wait) {
            UITween::SetTweenTarget("WatchAd");
            UITween::SetTweenHide("NoAdToWatch");
            UITween::SetTweenHide("Wait");
        }
    }
    if (!wait) return;
    const float remaining = WatchAdGetReward::SecondsUntil(lastTime);
    if (engine::Text* label = text.get())
        label->set_text(std::to_string(static_cast<int>(std::ceil(remaining / 60.0f))));
    if (remaining <= 0) {
        wait = false;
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

    prefs().set_string("LastReTime", WatchAdGetReward::TimeText(WatchAdGetReward::YearSecondsNow() + kWaitTime));
    const int count = ReadViews() + 1;
    prefs().set_int("CanWatchTimes", count);
    if (count >= kWatchTimes) {
        prefs().set_int("CanWatch", 0);
        prefs().set_int("CanWatchTimes", 0);
        wait = true;
    } else {
        wait = false;
    }
    nowAdState = false;
    lastTime = ReadCooldownEnd();
    UITween::SetTweenHide("WatchAd");
    UITween::SetTweenHide("NoAdToWatch");
    UITween::SetTweenTarget("Wait");
}
