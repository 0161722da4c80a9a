#pragma once
// Registers audio sources with the sound settings when it first runs: its
// `items` as music or as sound. With autoDetectSelfChild it also registers,
// one by one, the audio source of each direct child added later (each child
// is examined once).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

class SoundSetting_AudioSource : public engine::Behaviour {
    ENGINE_COMPONENT(SoundSetting_AudioSource)
public:
    SoundSetting_AudioSource() = default;

    bool isMusicList = false;
    bool muteInTimeFreeze = true;
    std::vector<engine::Ref<engine::AudioSource>> items;
    bool autoDetectSelfChild = false;
    std::vector<engine::Ref<engine::Transform>> childTransforms;

    // Appends every audio source of the object and its descendants, inactive ones too.
    void CollectItems();

    void start() override;
    void update() override;
};
