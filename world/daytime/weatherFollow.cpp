/*
 * Keeps its object at the target's position plus `offset` and sets the rain sound's volume anew
 * each frame, so pausing or a changed effects setting needs no notification.
 */
#include "world/daytime/weatherFollow.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/time/TimeManager.h"
#include "vehicle/controller/VantorCreateAudioSource.h"

ENGINE_CLASS(weatherFollow, engine::Behaviour, "weatherFollow") {}

void weatherFollow::start() {
    rainaudio = VantorCreateAudioSource::NewAudioSource(game_object(), "Rain", 10, 20, 1, rainSoundclip, true, true,
                                                        false);
    if (rainaudio) rainaudio->spatial_blend = 0;
}

void weatherFollow::update() {
    if (engine::Transform* t = target.get()) transform()->set_position(t->position() + offset);
    if (engine::AudioSource* audio = rainaudio.get()) {
        // The stored volume may be absent, which counts as audible. Only an exact 0 mutes; a
        // stored 0.3 still gives 1 here.
        const auto effects = engine::PersistentAudioSettings::sfx_volume();
        audio->volume = TimeManager::scale() == 0 || (effects && *effects == 0) ? 0.0f : 1.0f;
    }
}
