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

} // namespace engine
