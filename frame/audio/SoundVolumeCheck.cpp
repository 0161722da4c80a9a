/*
 * Passes one audio source to SoundSetting when the component starts.
 */
#include "frame/audio/SoundVolumeCheck.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "frame/audio/SoundSetting.h"

ENGINE_CLASS(SoundVolumeCheck, engine::Behaviour, "SoundVolumeCheck") {
}

void SoundVolumeCheck::start() {
    // A source assigned beforehand wins; the object's own is only the fallback.
    if (!targetAudioSource) targetAudioSource = game_object()->get_component<engine::AudioSource>();
    if (targetAudioSource) SoundSetting::AdditionSoundAudio(targetAudioSource.get(), false);
}
