#pragma once
// A debug panel for engine-sound faults of the player's bus in a level: shows
// the state of its engine-running or engine-off audio source every frame,
// swaps test clips into that source and plays a clip on its own source.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
} // namespace engine
class VantorCarControllerV2;

class VantorSoundErrorTest : public engine::Behaviour {
    ENGINE_COMPONENT(VantorSoundErrorTest)
public:
    engine::Ref<engine::AudioSource> normalAudioSound;
    bool displayEngineOnSound = false;
    engine::Ref<VantorCarControllerV2> vehicle;
    std::shared_ptr<engine::AudioClip> engineOnTestClip, engineOffTestClip;
    engine::Ref<engine::Text> audioInfoText;

    engine::AudioSource* targetDisplayAudio() const;
    std::shared_ptr<engine::AudioClip> TargetTestClip() const;
    std::shared_ptr<engine::AudioClip> TargetNormalClip() const;
    void FreshDisplayInfo();
    void FreshDisplayInfo(const engine::AudioSource* source);
    static std::string DescribeSource(const engine::AudioSource& source);
    void ToggleEngineSountTap(bool flag);
    void UseTestEngineSound() { ChangeEngineClip(true); }
    void UseNormalEngineSound() { ChangeEngineClip(false); }
    void ChangeEngineClip(bool isTestClip);
    void SinglePlaySound(bool isTestClip);

    void update() override;
};
