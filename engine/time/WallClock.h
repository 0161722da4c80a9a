#pragma once
// The device's local date and time. It starts at a set moment (the system's
// local time when the app starts, a fixed date in tests) and then advances with
// the engine's real time, so that a run is repeatable. Tests set it, move it
// forward or back, and cross midnight or the new year.

#include <cstdint>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 2026, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 12, minute = 0;
    double second = 0;                    // with fraction
    int day_of_year() const;              // 1..366
    int day_of_week() const;              // 0 = Sunday
    double seconds_of_day() const { return hour * 3600.0 + minute * 60.0 + second; }
    // Seconds since the start of the year: day_of_year * 86400 + seconds_of_day.
    double year_seconds() const { return day_of_year() * 86400.0 + seconds_of_day(); }
};

class WallClock {
public:
    LocalDateTime now() const;
    // Sets the local time now (the clock then advances with real time).
    void set(const LocalDateTime& t);
    void set(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    // Moves the clock by seconds (negative goes back).
    void advance(double seconds);
    // Starts from the operating system's local time (the app does this once).
    void set_from_system();
    // Called by the engine with its real time since start-up.
    void set_realtime_source(const double* realtime) { realtime_ = realtime; }

    // Days since 1970-01-01 of a civil date, and back.
    static std::int64_t days_from_civil(int year, int month, int day);
    static LocalDateTime from_epoch_seconds(double seconds);
    static double to_epoch_seconds(const LocalDateTime& t);

private:
    double elapsed() const { return realtime_ ? *realtime_ : 0.0; }
    double origin_epoch_ = 0;     // local epoch seconds at the moment set
    double origin_realtime_ = 0;  // engine real time at that moment
    const double* realtime_ = nullptr;
    bool initialised_ = false;
};

} // namespace engine
