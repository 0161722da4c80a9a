/*
 * PlaySound hands the current group name to the audio manager on each call and keeps no playback
 * state.
 */
#include "frame/audio/GroupPlaySound.h"

#include "engine/audio/AudioManager.h"

ENGINE_CLASS(GroupPlaySound, engine::Behaviour, "GroupPlaySound") {
    c.field("audioGroupName", &GroupPlaySound::audioGroupName);
    c.method("PlaySound", &GroupPlaySound::PlaySound);
}

void GroupPlaySound::PlaySound() { engine::AudioManager::play_sound(audioGroupName, 1.0f, std::nullopt, 0.0f); }
