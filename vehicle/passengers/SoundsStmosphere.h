#pragma once
// The bus ambience: while passengers get on and off, the music dips to a part
// of its level and glides back once the door closes. The sound settings set
// both music levels when the music switch changes, so that the glide never
// raises muted music again.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoundsStmosphere : public engine::Behaviour {
    ENGINE_COMPONENT(SoundsStmosphere)
public:
    SoundsStmosphere() = default;

    // The scene's ambience: the last one created; a destroyed one counts as none.
    static engine::Ref<SoundsStmosphere> Instance;

    bool isDoorOpen = false;
    float soundVolumeLerpSpeed = 0;
    float fadeOutMusicOldVolume = 1;
    float fadeOutMusicCurrentVolume = 1;
    float fadeOutMusicVolumeRatio = 0.25f;
    bool fadeOutMusicWhenDoorOpen = true;

    void OpenBusDoor();
    void CloseBusDoor();
    void SetMusicVolue(float volume);

    void awake() override;
    void update() override;
};
