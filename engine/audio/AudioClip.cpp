/*
 * Keeps a clip as a bare length, as given samples, or as a renderer that samples() runs on demand.
 * While render_ is set the samples are still to be made; once they are stored it is cleared, and
 * later calls return the stored vector. frame_count() goes through samples(), so it can start a
 * render too.
 */
#include "engine/audio/AudioClip.h"

#include <chrono>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : Asset(std::move(name)), length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int sample_rate)
    : Asset(std::move(name)), length_(0.0f) {
    if (channels <= 0 || sample_rate <= 0) return;
    // Drops an incomplete last frame: 7 floats on 2 channels become 6, which is 3 frames.
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
    samples_ = std::move(interleaved);
    channels_ = channels;
    sample_rate_ = sample_rate;
    length_ = static_cast<float>(static_cast<double>(frame_count()) / sample_rate);
}

AudioClip::AudioClip(std::string name, float length_seconds, int channels, int sample_rate, Render render)
    : AudioClip(std::move(name), length_seconds) {
    if (channels <= 0 || sample_rate <= 0 || length_ <= 0 || !render) {
        length_ = 0;
        return;
    }
    channels_ = channels;
    sample_rate_ = sample_rate;
    render_ = std::move(render);
}

namespace {
bool g_background = false;
}

void AudioClip::set_background_rendering(bool on) { g_background = on; }
bool AudioClip::background_rendering() { return g_background; }

const std::vector<float>& AudioClip::samples() const {
    if (!render_) return samples_;
    // For example, 1.5 s at 44100 Hz on 2 channels is 66150 frames, or 132300 floats.
    const auto want = static_cast<std::size_t>(std::llround(static_cast<double>(length_) * sample_rate_)) *
                      static_cast<std::size_t>(channels_);
    auto make = [want](const Render& render) {
        std::vector<float> made = render();
        made.resize(want, 0.0f);
        return made;
    };
    // A render already under way is collected even if background rendering was switched off
    // meanwhile, so it is not made twice.
    if (g_background || pending_.valid()) {
        if (!pending_.valid()) pending_ = std::async(std::launch::async, make, render_);
        if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            static const std::vector<float> none;
            return none;
        }
        samples_ = pending_.get();
    } else {
        samples_ = make(render_);
    }
    render_ = nullptr;
    return samples_;
}

} // namespace engine
