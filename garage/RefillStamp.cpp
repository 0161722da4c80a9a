/*
 * Stores the moment when the next refill is due as text in the prefs and works out what has been
 * earned since. Reset writes a due time, Read brings it back and restarts it when the text cannot
 * be used, and UnitsEarned and CountDown are plain calculations that touch no stored state.
 */
#include "garage/RefillStamp.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"

namespace {
// Stamps of the older form count seconds from the start of the year (day 1 is 86400).
constexpr double kOldFormEnd = 367.0 * 86400.0;
}

double RefillStamp::Now() { return engine::WallClock::to_epoch_seconds(engine::Engine::current().clock().now()); }

double RefillStamp::Reset(const std::string& key, float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", Now() + static_cast<double>(seconds));
    engine::prefs().set_string(key, text);
    // The written text is parsed back so that the caller holds the same millisecond-rounded value
    // that Read will return after a restart.
    double back = 0;
    engine::text::parse_double(text, back);
    return back;
}

double RefillStamp::Read(const std::string& key, float period) {
    double stamp = 0;
    const std::string text = engine::prefs().get_string(key, "");
    // The finite check also rejects text that parses as infinity or NaN, which would spoil every
    // later comparison.
    if (!engine::text::parse_double(text, stamp) || !std::isfinite(stamp)) {
        engine::log_error("Refill stamp " + key + " unreadable (\"" + text + "\"); it restarts now");
        return Reset(key, period);
    }
    if (stamp >= 86400.0 && stamp < kOldFormEnd) {
        // Seconds since the start of this year.
        engine::LocalDateTime start = engine::Engine::current().clock().now();
        start.month = start.day = 1;
        start.hour = start.minute = 0;
        start.second = 0;
        // One day is taken off because day 1 starts at 86400: a stamp of 90000 means 01:00 on 1
        // January. The result is not written back, so the stored text stays in the older form
        // until the next Reset.
        const double read = engine::WallClock::to_epoch_seconds(start) + (stamp - 86400.0);
        engine::log_info("Refill stamp " + key + " of the older form (" + text + ") is read as a moment of this year");
        return read;
    }
    // Only stamps below 86400 get here, as the older form has already returned.
    if (stamp < kOldFormEnd) {
        engine::log_error("Refill stamp " + key + " " + text + " lies before 1970; it restarts now");
        return Reset(key, period);
    }
    return stamp;
}

int RefillStamp::UnitsEarned(double behind, double period, int most) {
    // The negated comparisons also turn NaN into 0 units.
    if (!(period > 0) || !(behind > 0) || most <= 0) return 0;
    const double units = std::floor(behind / period);
    // The cap is tested in double before the cast, so a huge gap cannot overflow the int.
    return units >= most ? most : static_cast<int>(units);
}

std::string RefillStamp::CountDown(float seconds) {
    // An overdue or NaN time shows as "00:00".
    if (!(seconds > 0)) seconds = 0;
    char text[32];
    if (seconds < 3600) {
        const int minutes = static_cast<int>(seconds / 60);
        // For 125 s this leaves 125 - 2 * 60 = 5, shown as "02:05".
        const int rest = static_cast<int>(seconds - static_cast<float>(minutes) * 60);
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    } else {
        // Whole days are dropped: 90000 s leaves 3600 and shows "01:00:00".
        const long long whole = static_cast<long long>(seconds) % 86400;
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return text;
}
