#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : Asset(std::move(name)), length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int sample_rate)
    : Asset(std::move(name)), length_(0.0f) {
    if (channels <= 0 || sample_rate <= 0) return;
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

const std::vector<float>& AudioClip::samples() const {
    if (render_) {
        Render render = std::move(render_);
        render_ = nullptr;
        samples_ = render();
        const auto want = static_cast<std::size_t>(std::llround(static_cast<double>(length_) * sample_rate_)) *
                          static_cast<std::size_t>(channels_);
        samples_.resize(want, 0.0f);
    }
    return samples_;
}

} // namespace engine
