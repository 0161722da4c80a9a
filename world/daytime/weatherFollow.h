#pragma once
// Rain that follows a target (the vehicle) at an offset, with its looping
// rain sound heard without position. The sound is silent while the game is
// paused or the stored effects volume is 0.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

class weatherFollow : public engine::Behaviour {
    ENGINE_COMPONENT(weatherFollow)
public:
    weatherFollow() = default;

    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0, 0, 0};
    std::shared_ptr<engine::AudioClip> rainSoundclip;
    engine::Ref<engine::AudioSource> rainaudio;

    void start() override;
    void update() override;
};
