#include "vehicle/passengers/SoundsStmosphere.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(SoundsStmosphere, engine::Behaviour, "SoundsStmosphere") {
    c.field("isDoorOpen", &SoundsStmosphere::isDoorOpen);
    c.field("soundVolumeLerpSpeed", &SoundsStmosphere::soundVolumeLerpSpeed);
    c.field("fadeOutMusicOldVolume", &SoundsStmosphere::fadeOutMusicOldVolume);
    c.field("fadeOutMusicCurrentVolume", &SoundsStmosphere::fadeOutMusicCurrentVolume);
    c.field("fadeOutMusicVolumeRatio", &SoundsStmosphere::fadeOutMusicVolumeRatio);
    c.field("fadeOutMusicWhenDoorOpen", &SoundsStmosphere::fadeOutMusicWhenDoorOpen);
    c.method("OpenBusDoor", &SoundsStmosphere::OpenBusDoor);
    c.method("CloseBusDoor", &SoundsStmosphere::CloseBusDoor);
}

engine::Ref<SoundsStmosphere> SoundsStmosphere::Instance;

namespace {
engine::StaticReset reset_instance([] { SoundsStmosphere::Instance.reset(); });
} // namespace

void SoundsStmosphere::awake() { Instance = this; }

void SoundsStmosphere::OpenBusDoor() {
    isDoorOpen = true;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        fadeOutMusicOldVolume = fadeOutMusicCurrentVolume = audio->playlist_master_volume();
    }
}

void SoundsStmosphere::CloseBusDoor() {
    isDoorOpen = false;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        audio->set_playlist_master_volume(fadeOutMusicOldVolume);
    }
}

void SoundsStmosphere::SetMusicVolue(float volume) { fadeOutMusicOldVolume = fadeOutMusicCurrentVolume = volume; }

void SoundsStmosphere::update() {
    if (!fadeOutMusicWhenDoorOpen) return;
    float goal = isDoorOpen ? fadeOutMusicOldVolume * fadeOutMusicVolumeRatio : fadeOutMusicOldVolume;
    float t = std::clamp(soundVolumeLerpSpeed * engine::Engine::current().time().unscaled_delta_time(), 0.0f, 1.0f);
    fadeOutMusicCurrentVolume += (goal - fadeOutMusicCurrentVolume) * t;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        audio->set_playlist_master_volume(fadeOutMusicCurrentVolume);
    }
}
