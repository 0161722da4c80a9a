/*
 * Builds a child object under a given object, sets up an audio source on it and hands the source
 * back. The holder takes the owner's pose, the source is tied to the sound switch, and its own
 * settings follow. Playing and timed removal come after the settings, and a last step files the
 * holder under a shared group. A null owner gives a null result, so callers must check it.
 */
#include "vehicle/controller/VantorCreateAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/audio/SoundSetting.h"

engine::AudioSource* VantorCreateAudioSource::NewAudioSource(engine::GameObject* go, const std::string& audioName,
                                                             float minDistance, float maxDistance, float volume,
                                                             const std::shared_ptr<engine::AudioClip>& audioClip,
                                                             bool loop, bool playNow, bool destroyAfterFinished) {
    if (!go) {
        engine::log_error("NewAudioSource: no object to put \"" + audioName + "\" on");
        return nullptr;
    }
    engine::GameObject* holder = engine::GameObject::create(audioName, go->transform());
    holder->transform()->set_position_and_rotation(go->transform()->position(), go->transform()->rotation());
    auto* source = holder->add_component<engine::AudioSource>();
    // Follows the sound switch and is silent while the game clock is frozen.
    SoundSetting::AdditionSoundAudio(source, true);
    source->priority = 128;
    source->meter = audioName;
    source->min_distance = minDistance;
    source->max_distance = maxDistance;
    source->volume = volume;
    source->clip = audioClip;
    source->loop = loop;
    source->spatial_blend = 1.0f;
    if (playNow) source->play();
    if (destroyAfterFinished) engine::destroy(holder, audioClip ? audioClip->length() : 0.0f);
    // An owner without a child of this name is fine: the holder then stays directly under the
    // owner, where it was created.
    if (engine::Transform* all = go->transform()->find("All Audio Sources"))
        holder->transform()->set_parent(all, true);
    return source;
}
