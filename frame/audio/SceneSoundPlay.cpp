/*
 * Plays and stops its sound by name alone, keeping no handle to the playing voice between the two
 * calls.
 */
#include "frame/audio/SceneSoundPlay.h"

#include "engine/audio/AudioManager.h"

ENGINE_CLASS(SceneSoundPlay, engine::Behaviour, "SceneSoundPlay") {
    c.field("soundName", &SceneSoundPlay::soundName);
}

void SceneSoundPlay::start() { engine::AudioManager::play_sound(soundName, 1.0f, std::nullopt, 0.0f); }

void SceneSoundPlay::on_disable() { engine::AudioManager::stop_all_of_sound(soundName); }
