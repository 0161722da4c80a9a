/*
 * Sorts the gaps between presented pictures into bins as they come, and works out the rate, mean
 * and percentile only when asked. Since n pictures have n - 1 gaps between them, the figures stay
 * 0 until the second picture.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"

namespace busgame {

FrameStats::FrameStats() : bins_(kBins, 0) {}

void FrameStats::presented(double wall_seconds) {
    if (frames_ == 0) {
        first_ = last_ = wall_seconds;
    } else {
        const double ms = std::max(0.0, (wall_seconds - last_) * 1000.0);
        // A gap of 16.67 ms goes into bin 166; one of a second or more goes into bin 9999, the
        // last.
        const int bin = std::min(kBins - 1, static_cast<int>(ms / kBinMs));
        ++bins_[static_cast<std::size_t>(bin)];
        last_ = std::max(last_, wall_seconds);
    }
    ++frames_;
}

double FrameStats::rate() const {
    const double span = last_ - first_;
    return frames_ < 2 || span <= 0 ? 0.0 : static_cast<double>(frames_ - 1) / span;
}

double FrameStats::mean_ms() const {
    return frames_ < 2 ? 0.0 : (last_ - first_) * 1000.0 / static_cast<double>(frames_ - 1);
}

double FrameStats::p95_ms() const {
    const std::int64_t gaps = frames_ - 1;
    if (gaps < 1) return 0.0;
    // Rounded up to whole gaps: of 10 gaps, 9.5 becomes 10, so the longest one counts.
    const auto wanted = static_cast<std::int64_t>(std::ceil(0.95 * static_cast<double>(gaps)));
    std::int64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins_[static_cast<std::size_t>(i)];
        if (seen >= wanted) return (i + 1) * kBinMs;  // the bin's upper edge
    }
    return kBins * kBinMs;
}

std::string FrameStats::summary() const {
    using engine::text::fixed;
    return "frames drawn " + std::to_string(frames_) + " mean " + fixed(mean_ms(), 1) + " ms rate " + fixed(rate(), 1) +
           " fps p95 " + fixed(p95_ms(), 1) + " ms";
}

} // namespace busgame
