#pragma once
// Switches the audio sources below its object off or on: one second after it
// starts by the stored effects switch, and whenever "CloseAudioSource" or
// "OpenAudioSource" is posted.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundOpenClose : public engine::Behaviour {
    ENGINE_COMPONENT(SoundOpenClose)
public:
    SoundOpenClose() = default;

    std::vector<engine::Ref<engine::AudioSource>> audioSource;

    void SearchAudioSources();
    void CloseAudioSource();
    void OpenAudioSource();

    void start() override;
};
