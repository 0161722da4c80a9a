#pragma once
// What a window's player saw: the pictures presented and the wall time
// between them, for the run's closing line (the presented rate, the mean and
// the 95th percentile frame). Frame lengths are kept in 0.1 ms bins up to a
// second (longer ones in the last bin), so a day-long run holds the same memory.

#include <cstdint>
#include <string>
#include <vector>

namespace busgame {

class FrameStats {
public:
    FrameStats();
    // A picture presented at a steady clock's time, in seconds.
    void presented(double wall_seconds);

    std::int64_t frames() const { return frames_; }
    // Pictures a second over the wall time from the first to the latest (0 before two).
    double rate() const;
    double mean_ms() const;
    // The length the frames fall within 95 times in 100 (0 before two).
    double p95_ms() const;
    // "frames drawn <n> mean <ms> ms rate <r> fps p95 <ms> ms"
    std::string summary() const;

private:
    static constexpr double kBinMs = 0.1;
    static constexpr int kBins = 10000;
    std::vector<std::uint32_t> bins_;
    std::int64_t frames_ = 0;
    double first_ = 0, last_ = 0;
};

} // namespace busgame
