/*
 * Runs a rewarded-video button whose view count and cooldown are kept in preferences. start
 * restores the state, update counts the cooldown down and ends it, and OnRewardAdCompleted counts
 * a view and may begin a new cooldown; each of them finishes by redrawing through
 * FreshButtonState. The static helpers convert, check and repair the saved values.
 */
#include "services/ads/WatchAdGetReward.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"

ENGINE_CLASS(WatchAdGetReward, SDKComponent, "WatchAdGetReward") {
    c.field("keyWord", &WatchAdGetReward::keyWord);
    c.field("watchTimes", &WatchAdGetReward::watchTimes);
    c.field("waitTime", &WatchAdGetReward::waitTime);
    c.field("nowAdState", &WatchAdGetReward::nowAdState);
    c.field("wait", &WatchAdGetReward::wait);
    c.field("keepTime", &WatchAdGetReward::keepTime);
    c.field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect);
    c.method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo);
    c.method("FreshButtonState", &WatchAdGetReward::FreshButtonState);
}

namespace {
bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

// IsAnimate is set on the new component directly, so a button without the breathing still reacts
// to a press.
void add_effect(engine::Button* button, bool animate) {
    if (!button) return;
    auto* effect = button->game_object()->add_component<WatchAdGetRewardButtonEffect>();
    effect->IsAnimate = animate;
}
} // namespace

double WatchAdGetReward::YearSecondsNow() { return engine::Engine::current().clock().now().year_seconds(); }

float WatchAdGetReward::SecondsUntil(double endYearSeconds) {
    constexpr double kHalfYear = 183 * 86400.0;
    const engine::LocalDateTime now = engine::Engine::current().clock().now();
    double remaining = endYearSeconds - now.year_seconds();
    // The year that ended is the one before now.year, so its length decides the correction. Stored
    // at 23:55 on 31 December of a 365-day year with a 600 s wait and read at 00:02, the
    // difference is 31,536,180 s; less 31,536,000 it leaves 180 s.
    if (remaining > kHalfYear) remaining -= (leap_year(now.year - 1) ? 366.0 : 365.0) * 86400.0;
    return static_cast<float>(remaining);
}

std::string WatchAdGetReward::TimeText(double yearSeconds) {
    char buffer[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, in the same format whatever the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, yearSeconds);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

double WatchAdGetReward::ParseTime(const std::string& stored, const std::string& key) {
    double value = 0;
    const char* first = stored.data();
    const char* last = first + stored.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The end check rejects text with a tail, such as "12abc". The words "nan" and "inf" do parse,
    // so ReadCooldownEnd has to deal with them.
    if (stored.empty() || ec != std::errc() || end != last) {
        engine::log_error("The cooldown end \"" + key + "\" cannot be read (\"" + stored + "\"): the cooldown is over");
        return 0;
    }
    return value;
}

double WatchAdGetReward::ReadCooldownEnd(const std::string& key, double waitSeconds, const std::string& who,
                                         const engine::Object* context) {
    const std::string stored = prefs().get_string(key);
    const double end = ParseTime(stored, key);
    // A moment of the year lies within a year and a wait of now.
    constexpr double kMostSeconds = 400 * 86400.0;
    // NaN needs its own test because every ordering comparison with it is false; minus infinity is
    // caught by the lower bound.
    if (std::isnan(end) || end < -kMostSeconds) {
        engine::log_error(who + ": the cooldown end \"" + key + "\" " + stored + " is no moment of the year; the cooldown is over",
                          context);
        return 0;
    }
    // The bound is tested first, so an infinite end never reaches SecondsUntil. With a wait of 600
    // s, an end 5000 s ahead is replaced by one 600 s ahead.
    if (end > kMostSeconds || SecondsUntil(end) > waitSeconds) {
        const double clamped = YearSecondsNow() + waitSeconds;
        const std::string wait = std::to_string(static_cast<long long>(waitSeconds));
        engine::log_warning(who + ": the cooldown end \"" + key + "\" " + stored + " lies more than " + wait +
                                " s ahead; the cooldown ends " + wait + " s from now",
                            context);
        prefs().set_string(key, TimeText(clamped));
        return clamped;
    }
    return end;
}

int WatchAdGetReward::ReadViews(const std::string& key, int watchTimes, const std::string& who,
                                const engine::Object* context) {
    const int views = prefs().get_int(key, 0);
    // The lower limit of 0 keeps the range valid for std::clamp even when watchTimes is 0 or
    // negative. With watchTimes 3 the range is 0..2: a saved 7 reads as 2 and a saved -1 as 0. The
    // preference itself is not rewritten here.
    const int most = std::max(watchTimes - 1, 0);
    if (views >= 0 && views <= most) return views;
    const int to = std::clamp(views, 0, most);
    engine::log_warning(who + ": the view count \"" + key + "\" " + std::to_string(views) + " is out of range 0.." +
                            std::to_string(most) + "; it is read as " + std::to_string(to),
                        context);
    return to;
}

std::string WatchAdGetReward::MinutesSecondsText(float remaining) {
    // For 125.9 s this gives 2 minutes and then 5 seconds, shown as "02:05".
    const int minutes = static_cast<int>(remaining / 60);
    const int seconds = static_cast<int>(remaining - static_cast<float>(minutes) * 60);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    return buffer;
}

void WatchAdGetReward::ToggleButton(engine::Button* button, bool flag) {
    if (!button) return;
    engine::GameObject* go = button->game_object();
    if (go->active_self() != flag) go->set_active(flag);
}

void WatchAdGetReward::start() {
    if (autoAddWatchAdButtonEffect) {
        // Only the watch button breathes; the wait and no-advert buttons get the press effect
        // alone.
        add_effect(watchAdButton.get(), true);
        add_effect(waitAdButton.get(), false);
        add_effect(noAdButton.get(), false);
    }
    if (engine::Button* button = watchAdButton.get()) {
        engine::Ref<WatchAdGetReward> self(this);
        button->on_click.add_listener([self] {
            if (self) self->OnWatchVideo();
        });
    }
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    // The default of 1 means that a player with no saved state starts without a cooldown.
    if (prefs().get_int(keyWord + "CanWatch", 1) == 1) {
        wait = false;
    } else {
        lastTime = ReadCooldownEnd(keyWord + "LastReTime", waitTime, "WatchAdGetReward", this);
        wait = true;
    }
    FreshButtonState();
}

void WatchAdGetReward::update() {
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    if (wait) {
        const float remaining = SecondsUntil(lastTime);
        if (engine::Text* label = text.get()) label->set_text(MinutesSecondsText(remaining));
        if (remaining <= 0) {
            wait = false;
            // Saved as soon as the cooldown runs out, so the next start does not enter it again.
            prefs().set_int(keyWord + "CanWatch", 1);
        }
    }
    FreshButtonState();
    if (keepTime > 0) keepTime -= engine::Time::unscaled_delta_time();
}

void WatchAdGetReward::OnWatchVideo() { SDKManager::Instance()->WatchRewardAd(this); }

void WatchAdGetReward::OnRewardAdCompleted() {
    engine::log_info(game_object()->name() + "OnRewardAdCompleted", this);
    // Tested before anything is saved, so a repeated report within half a second neither counts a
    // view nor moves the cooldown end.
    if (keepTime > 0) return;
    keepTime = 0.5f;

    // The end is saved on every view, but it takes effect only when CanWatch is 0.
    prefs().set_string(keyWord + "LastReTime", TimeText(YearSecondsNow() + waitTime));
    const int count = ReadViews(keyWord + "CanWatchTimes", watchTimes, "WatchAdGetReward", this) + 1;
    prefs().set_int(keyWord + "CanWatchTimes", count);
    // With watchTimes 3 the first two views save counts 1 and 2. The third reaches 3, so CanWatch
    // becomes 0 and the count returns to 0, ready for the round after the cooldown.
    if (count < watchTimes) {
        wait = false;
    } else {
        prefs().set_int(keyWord + "CanWatch", 0);
        prefs().set_int(keyWord + "CanWatchTimes", 0);
        wait = true;
    }

    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    lastTime = ReadCooldownEnd(keyWord + "LastReTime", waitTime, "WatchAdGetReward", this);
    FreshButtonState();
    // Invoked last, so listeners find the preferences saved and the buttons redrawn.
    OnReward.invoke();
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude each other: a cooldown hides both other buttons whatever the
    // readiness, and without one the readiness picks between them.
    ToggleButton(watchAdButton.get(), nowAdState && !wait);
    ToggleButton(noAdButton.get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.get(), wait);
}
