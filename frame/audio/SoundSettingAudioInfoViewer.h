/*
 * Declares a component whose inputs are targetAudio and targetSartTime. update overwrites the
 * other fields while a source is set, so a value written to them by hand does not last.
 */
#pragma once
// Shows one audio source's state for inspection and drives it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundSettingAudioInfoViewer : public engine::Behaviour {
    ENGINE_COMPONENT(SoundSettingAudioInfoViewer)
public:
    SoundSettingAudioInfoViewer() = default;

    engine::Ref<engine::AudioSource> targetAudio;
    float length = 0;
    float process = 0;
    bool nowPlaying = false;
    float nowTime = 0;
    float targetSartTime = 0;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void SetTime();
    void PlayBySetStart();

    void update() override;
};
