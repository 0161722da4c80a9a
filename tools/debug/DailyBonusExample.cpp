/*
 * Opens the daily bonus dialog and simulates the passing of days by rewriting the stored
 * preferences instead of the clock.
 */
#include "tools/debug/DailyBonusExample.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/WallClock.h"

ENGINE_CLASS(DailyBonusExample, engine::Behaviour, "DailyBonusExample") {
    c.method("OnOpen", &DailyBonusExample::OnOpen);
    c.method("OneDayLater", &DailyBonusExample::OneDayLater);
}

void DailyBonusExample::OnOpen() { engine::Engine::current().resources().instantiate("DailyBonusCanvas"); }

void DailyBonusExample::OneDayLater() {
    engine::LocalDateTime today = engine::Engine::current().clock().now();
    today.hour = 12;  // the date only: midday keeps daylight saving out of it
    today.minute = 0;
    today.second = 0;
    // Going through epoch seconds carries the step over month and year ends: one day before 1
    // January is day 365 or 366.
    const engine::LocalDateTime day =
        engine::WallClock::from_epoch_seconds(engine::WallClock::to_epoch_seconds(today) - 86400.0 * d);
    // Raised after use, so the first press stores today and the second yesterday.
    ++d;
    engine::prefs().set_int("HasGotReward", 0);
    engine::prefs().set_int("NowDay", day.day_of_year());
    engine::log_info("OneDayLater", this);
}
