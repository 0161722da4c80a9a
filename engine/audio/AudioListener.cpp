/*
 * Passes the level and pause calls on to the audio system and registers the listener there while
 * it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

ENGINE_CLASS(AudioListener, Component, "AudioListener") {}

float AudioListener::volume() { return AudioSystem::current().listener_volume(); }
void AudioListener::set_volume(float v) { AudioSystem::current().set_listener_volume(v); }
bool AudioListener::pause() { return AudioSystem::current().listener_paused(); }
void AudioListener::set_pause(bool paused) { AudioSystem::current().set_listener_paused(paused); }

void AudioListener::on_enable() { AudioSystem::current().set_listener(this); }

void AudioListener::on_disable() {
    Engine* e = Engine::current_or_null();
    AudioSystem* audio = e ? e->find_service<AudioSystem>() : nullptr;
    // With A enabled and then B, B is the registered one, so disabling A must not clear it.
    if (audio && audio->listener() == this) audio->set_listener(nullptr);
}

} // namespace engine
