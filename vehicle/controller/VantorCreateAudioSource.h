#pragma once
// Makes the audio sources of the vehicle (and of the cab and the rain): a new
// child object with a fully 3D source, kept under the owner's "All Audio
// Sources" holder when it has one.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

class VantorCreateAudioSource {
public:
    // A source on a new object named audioName at go's pose. It plays at once
    // with playNow; with destroyAfterFinished its object goes after the clip's
    // length (at once without a clip).
    static engine::AudioSource* NewAudioSource(engine::GameObject* go, const std::string& audioName, float minDistance,
                                               float maxDistance, float volume,
                                               const std::shared_ptr<engine::AudioClip>& audioClip, bool loop,
                                               bool playNow, bool destroyAfterFinished);
};
