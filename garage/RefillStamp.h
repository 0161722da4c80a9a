#pragma once
// The time stamps of the economy's refills (fuel, lives): seconds of the
// device's local time since 1 January 1970, kept as decimal text in a
// preference, and the countdown text of a refill. Counted from that fixed
// day, a refill runs on across the turn of the year and over any absence.
//
// A stored next-refill stamp that lies more than one period ahead of now (the
// device clock was set back) is taken as "one period from now", so the refill
// never stalls for days. A stamp of the older form (seconds since the start of
// the year, below 367 days) is read as a moment of the current year; one that
// cannot be a moment at all (not a number, before 1970) restarts now, logged.

#include <string>

class RefillStamp {
public:
    // The stamp of the device's local time now.
    static double Now();
    // Writes now + seconds under the key and returns the stamp as read back.
    static double Reset(const std::string& key, float seconds);
    // The stamp under the key; a missing or unreadable one is logged and
    // replaced by now + period.
    static double Read(const std::string& key, float period);
    // The whole units of `period` seconds that a stamp `behind` seconds in the
    // past has earned, at most `most` (0 for a stamp ahead or a bad period).
    static int UnitsEarned(double behind, double period, int most);
    // "mm:ss" below an hour, else "hh:mm:ss" (whole days dropped); a negative
    // span shows as 00:00.
    static std::string CountDown(float seconds);
};
