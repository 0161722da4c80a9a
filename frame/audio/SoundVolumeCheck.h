#pragma once
// Registers the audio source of its own object as plain sound when it first runs.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundVolumeCheck : public engine::Behaviour {
    ENGINE_COMPONENT(SoundVolumeCheck)
public:
    SoundVolumeCheck() = default;

    engine::Ref<engine::AudioSource> targetAudioSource;

    void start() override;
};
