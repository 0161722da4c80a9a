#pragma once
// A sound clip: a named resource with its length in seconds, and, when it
// was given them, its samples (interleaved floats). A clip of a length only
// plays silent; sources count its play position against the length all the same.

#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // A negative or non-finite length counts as 0.
    AudioClip(std::string name, float length_seconds);

    // A clip of samples: its length is the samples' duration (none for a
    // channel count or rate of 0 or less).
    AudioClip(std::string name, std::vector<float> interleaved, int channels, int sample_rate);

    float length() const { return length_; }
    bool has_samples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    std::size_t frame_count() const { return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }

private:
    float length_;
    std::vector<float> samples_;
    int channels_ = 0, sample_rate_ = 0;
};

} // namespace engine
