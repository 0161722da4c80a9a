#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : Asset(std::move(name)), length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0.0f) {}

} // namespace engine
