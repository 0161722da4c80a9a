#pragma once
// The time stamps of the economy's refills (fuel, lives): seconds since the
// start of the local year (day of year x 86400 + seconds of the day), kept as
// decimal text in a preference, and the countdown text of a refill.
//
// A stamp carries no year. A stored next-refill stamp that lies more than one
// period ahead of now (the device clock was set back, or the year turned) is
// taken as "one period from now", so the refill never stalls for days.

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
    // "mm:ss" below an hour, else "hh:mm:ss" (whole days dropped); a negative
    // span shows as 00:00.
    static std::string CountDown(float seconds);
};
