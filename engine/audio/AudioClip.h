#pragma once
// A sound clip: a named resource with its length in seconds, and, when it
// was given them, its samples (interleaved floats). A clip of a length only
// plays silent; sources count its play position against the length all the same.
//
// A clip may also be given a renderer instead of its samples: they are made
// the first time they are asked for (music made from a score costs its
// rendering only when it first plays), and kept from then on.
//
// With background rendering on (a game with a sound device), such a clip is
// made on a worker thread once it is first asked for, and has no samples
// (sounds silent) until they are there: no frame waits for it. Off (headless
// runs and tests) it is made at once, so every run sounds the same.

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    using Render = std::function<std::vector<float>()>;

    // A negative or non-finite length counts as 0.
    AudioClip(std::string name, float length_seconds);

    // A clip of samples: its length is the samples' duration (none for a
    // channel count or rate of 0 or less).
    AudioClip(std::string name, std::vector<float> interleaved, int channels, int sample_rate);

    // A clip whose samples `render` makes on first use; it must make
    // `length_seconds` of them at that rate and channel count (what it makes
    // is cut or padded with silence to that length).
    AudioClip(std::string name, float length_seconds, int channels, int sample_rate, Render render);

    static void set_background_rendering(bool on);
    static bool background_rendering();

    float length() const { return length_; }
    // Samples are there, or will be made on first use.
    bool has_samples() const { return !samples_.empty() || static_cast<bool>(render_); }
    // Whether deferred samples are still to be made.
    bool is_rendered() const { return !render_; }
    const std::vector<float>& samples() const;
    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    std::size_t frame_count() const { return channels_ > 0 ? samples().size() / static_cast<std::size_t>(channels_) : 0; }

private:
    float length_;
    mutable std::vector<float> samples_;
    mutable Render render_;
    mutable std::future<std::vector<float>> pending_;
    int channels_ = 0, sample_rate_ = 0;
};

} // namespace engine
