#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

ENGINE_CLASS(AudioListener, Component, "AudioListener") {}

float AudioListener::volume() { return AudioSystem::current().listener_volume(); }
void AudioListener::set_volume(float v) { AudioSystem::current().set_listener_volume(v); }
bool AudioListener::pause() { return AudioSystem::current().listener_paused(); }
void AudioListener::set_pause(bool paused) { AudioSystem::current().set_listener_paused(paused); }

} // namespace engine
