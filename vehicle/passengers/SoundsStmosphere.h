#pragma once
// The bus ambience: while the doors are open the passengers' chatter swells
// to doorOpenHumanSoundVolume and the music dips to a part of its level; both
// glide back (on real time) once the doors close. The sound settings set both
// music levels when the music switch changes, so that the glide never raises
// muted music again. Scene events play a random get-on or get-off clip pair
// once per door opening (the second clip after a random pause), no clip
// repeating until all of its lists have played.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundsStmosphere : public engine::Behaviour {
    ENGINE_COMPONENT(SoundsStmosphere)
public:
    using Sources = std::vector<engine::Ref<engine::AudioSource>>;

    SoundsStmosphere() = default;

    // The scene's ambience: the last one created; a destroyed one counts as none.
    static engine::Ref<SoundsStmosphere> Instance;

    float doorOpenHumanSoundVolume = 0;
    bool isDoorOpen = false;
    float soundVolumeLerpSpeed = 0;
    engine::Ref<engine::AudioSource> humanSounds;
    float getOnDistanceOffset = 1.0f;
    float getOffDistanceOffset = 0.5f;
    int getOnCount = 2;
    int getOffCount = 2;
    engine::Vector2 randomGetOnSoundInterval{0, 0};
    Sources getOnBusSounds;
    Sources useGetOnBusSounds;
    Sources getOffBusSounds;
    Sources useGetOffBusSounds;
    bool hasPlayGetOnSound = false;
    bool hasPlayGetOffSound = false;
    float fadeOutMusicOldVolume = 1;
    float fadeOutMusicCurrentVolume = 1;
    float fadeOutMusicVolumeRatio = 0.25f;
    float fadeOutMusicTime = 1.0f;
    bool fadeOutMusicWhenDoorOpen = true;

    void OpenBusDoor();
    void CloseBusDoor();
    void SetMusicVolue(float volume);
    void PlayRandomGetOnSounds();
    void PlayRandomGetOffSounds();

    void awake() override;
    void start() override;
    void update() override;

private:
    void PlayRandomPair(Sources& free, Sources& used, bool& played, const char* label);
    static void PlayRandom(Sources& free, Sources& used);
};
