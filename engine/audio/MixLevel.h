#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// What one source added to the mix: its loudest sample, the sum of its
// squared samples (both channels' mean) and the frames it sounded in.
struct MixLevel {
    float peak = 0;
    double sum_squares = 0;
    std::int64_t frames = 0;
    void add(const MixLevel& o) {
        peak = peak > o.peak ? peak : o.peak;
        sum_squares += o.sum_squares;
        frames += o.frames;
    }
    float rms() const { return frames > 0 ? static_cast<float>(std::sqrt(sum_squares / static_cast<double>(frames))) : 0.0f; }
};

} // namespace engine
