#include "garage/RefillStamp.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"

double RefillStamp::Now() { return engine::Engine::current().clock().now().year_seconds(); }

double RefillStamp::Reset(const std::string& key, float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", Now() + static_cast<double>(seconds));
    engine::prefs().set_string(key, text);
    double back = 0;
    engine::text::parse_double(text, back);
    return back;
}

double RefillStamp::Read(const std::string& key, float period) {
    double stamp = 0;
    const std::string text = engine::prefs().get_string(key, "");
    if (!engine::text::parse_double(text, stamp) || !std::isfinite(stamp)) {
        engine::log_error("Refill stamp " + key + " unreadable (\"" + text + "\"); it restarts now");
        return Reset(key, period);
    }
    return stamp;
}

std::string RefillStamp::CountDown(float seconds) {
    if (!(seconds > 0)) seconds = 0;
    char text[32];
    if (seconds < 3600) {
        const int minutes = static_cast<int>(seconds / 60);
        const int rest = static_cast<int>(seconds - static_cast<float>(minutes) * 60);
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    } else {
        const long long whole = static_cast<long long>(seconds) % 86400;
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return text;
}
