/*
 * Turns a moment that was set, plus the engine's running real time, into a calendar date and time.
 * set stores the moment as seconds since 1970 together with the real-time reading at that point;
 * now adds the real time passed since then and converts back. advance shifts the stored moment
 * alone.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

std::int64_t WallClock::days_from_civil(int year, int month, int day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::day{static_cast<unsigned>(day)}}
        .time_since_epoch()
        .count();
}

int LocalDateTime::day_of_year() const {
    return static_cast<int>(WallClock::days_from_civil(year, month, day) - WallClock::days_from_civil(year, 1, 1)) + 1;
}

int LocalDateTime::day_of_week() const {
    std::int64_t d = WallClock::days_from_civil(year, month, day);  // 1970-01-01 was a Thursday
    // d % 7 can be negative before 1970, so 7 is added; the 4 makes day 0 a Thursday. Day -1 gives
    // (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((d % 7) + 7 + 4) % 7);
}

LocalDateTime WallClock::from_epoch_seconds(double seconds) {
    using namespace std::chrono;
    // floor, not truncation, keeps the rest positive before 1970: -1 second is day -1 with 86399
    // seconds left, which reads 23:59:59.
    double days_f = std::floor(seconds / 86400.0);
    double rest = seconds - days_f * 86400.0;
    year_month_day ymd{sys_days{days{static_cast<int>(days_f)}}};
    LocalDateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rest / 3600.0);
    rest -= t.hour * 3600.0;
    t.minute = static_cast<int>(rest / 60.0);
    t.second = rest - t.minute * 60.0;
    return t;
}

double WallClock::to_epoch_seconds(const LocalDateTime& t) {
    return static_cast<double>(days_from_civil(t.year, t.month, t.day)) * 86400.0 + t.seconds_of_day();
}

LocalDateTime WallClock::now() const {
    if (!initialised_) return LocalDateTime{};
    return from_epoch_seconds(origin_epoch_ + (elapsed() - origin_realtime_));
}

void WallClock::set(const LocalDateTime& t) {
    origin_epoch_ = to_epoch_seconds(t);
    origin_realtime_ = elapsed();
    initialised_ = true;
}

void WallClock::set(int year, int month, int day, int hour, int minute, double second) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    set(t);
}

void WallClock::advance(double seconds) {
    // An unset clock has no origin to shift, so it first starts from the default date.
    if (!initialised_) set(LocalDateTime{});
    origin_epoch_ += seconds;
}

void WallClock::set_from_system() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    set(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace engine
