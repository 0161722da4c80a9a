/*
 * Fades passenger chatter and music with the bus doors and plays boarding clips. OpenBusDoor and
 * CloseBusDoor flip isDoorOpen and look after the remembered music level, while update does the
 * gliding each frame towards goals derived from them. The get-on and get-off methods share
 * PlayRandomPair, which plays one clip at once and a second through a delayed call. Each kind has
 * a free and a used list, and PlayRandom moves clips between them.
 */
#include "vehicle/passengers/SoundsStmosphere.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "frame/audio/SoundSetting.h"
#include "vehicle/passengers/PathInfo.h"

ENGINE_CLASS(SoundsStmosphere, engine::Behaviour, "SoundsStmosphere") {
    c.field("doorOpenHumanSoundVolume", &SoundsStmosphere::doorOpenHumanSoundVolume);
    c.field("isDoorOpen", &SoundsStmosphere::isDoorOpen);
    c.field("soundVolumeLerpSpeed", &SoundsStmosphere::soundVolumeLerpSpeed);
    c.field("hasPlayGetOnSound", &SoundsStmosphere::hasPlayGetOnSound);
    c.field("hasPlayGetOffSound", &SoundsStmosphere::hasPlayGetOffSound);
    c.field("fadeOutMusicOldVolume", &SoundsStmosphere::fadeOutMusicOldVolume);
    c.field("fadeOutMusicCurrentVolume", &SoundsStmosphere::fadeOutMusicCurrentVolume);
    c.field("fadeOutMusicVolumeRatio", &SoundsStmosphere::fadeOutMusicVolumeRatio);
    c.field("fadeOutMusicWhenDoorOpen", &SoundsStmosphere::fadeOutMusicWhenDoorOpen);
    c.method("OpenBusDoor", &SoundsStmosphere::OpenBusDoor);
    c.method("CloseBusDoor", &SoundsStmosphere::CloseBusDoor);
    c.method("PlayRandomGetOnSounds", &SoundsStmosphere::PlayRandomGetOnSounds);
    c.method("PlayRandomGetOffSounds", &SoundsStmosphere::PlayRandomGetOffSounds);
}

engine::Ref<SoundsStmosphere> SoundsStmosphere::Instance;

namespace {
engine::StaticReset reset_instance([] { SoundsStmosphere::Instance.reset(); });
} // namespace

void SoundsStmosphere::awake() { Instance = this; }

void SoundsStmosphere::start() {
    // The music's level as the player left it (the Music switch off is 0), not full.
    if (engine::AudioManager* audio = engine::AudioManager::instance())
        fadeOutMusicOldVolume = fadeOutMusicCurrentVolume = audio->playlist_master_volume();
    // Free and used lists are both gathered, so a source is registered whichever list it currently
    // sits in.
    std::vector<engine::AudioSource*> sources;
    if (humanSounds) sources.push_back(humanSounds.get());
    for (const Sources* list : {&getOnBusSounds, &useGetOnBusSounds, &getOffBusSounds, &useGetOffBusSounds})
        for (const auto& s : *list)
            if (s) sources.push_back(s.get());
    if (!sources.empty()) SoundSetting::AdditionSoundAudio(sources, true);
}

void SoundsStmosphere::OpenBusDoor() {
    // Clearing both flags allows one get-on pair and one get-off pair for the new opening.
    hasPlayGetOnSound = hasPlayGetOffSound = false;
    isDoorOpen = true;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        // The level is read afresh at each opening: it is where the dip starts and what the music
        // returns to after closing.
        fadeOutMusicOldVolume = fadeOutMusicCurrentVolume = audio->playlist_master_volume();
    }
}

void SoundsStmosphere::CloseBusDoor() {
    isDoorOpen = false;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        // The level is set back at once, but while fadeOutMusicWhenDoorOpen is on, the next update
        // writes fadeOutMusicCurrentVolume over it and glides up from there.
        audio->set_playlist_master_volume(fadeOutMusicOldVolume);
    }
}

// Remembered and current level must change together. If only the current one became 0, update
// would glide it back up to the old level; with both at 0 the goal is 0 as well, doors open or
// closed.
void SoundsStmosphere::SetMusicVolue(float volume) { fadeOutMusicOldVolume = fadeOutMusicCurrentVolume = volume; }

void SoundsStmosphere::PlayRandomGetOnSounds() {
    PlayRandomPair(getOnBusSounds, useGetOnBusSounds, hasPlayGetOnSound, "PlayRandomGetOnSounds");
}

void SoundsStmosphere::PlayRandomGetOffSounds() {
    PlayRandomPair(getOffBusSounds, useGetOffBusSounds, hasPlayGetOffSound, "PlayRandomGetOffSounds");
}

void SoundsStmosphere::PlayRandomPair(Sources& free, Sources& used, bool& played, const char* label) {
    if (played) return;
    // Set before anything plays, so further events during the same opening return above.
    played = true;
    engine::log_info(std::string(label) + engine::text::to_text(engine::Time::time()));
    PlayRandom(free, used);
    const float pause = engine::Engine::current().random().range(randomGetOnSoundInterval.x, randomGetOnSoundInterval.y);
    engine::Ref<SoundsStmosphere> self(this);
    // These point at lists inside this component, so they are valid only while it lives; the
    // callback tests self before using them.
    Sources* f = &free;
    Sources* u = &used;
    engine::tween::delayed_call(pause, [self, f, u] {
        if (self) PlayRandom(*f, *u);
    }, true).set_target(this);
}

void SoundsStmosphere::PlayRandom(Sources& free, Sources& used) {
    // The used clips return only when no free one is left, so each live clip plays once per round.
    if (free.empty()) {
        for (auto& s : used) free.push_back(s);
        used.clear();
    }
    // Emptied refs are removed before counting, so play is not called on a missing source.
    std::erase_if(free, [](const auto& s) { return !s; });
    const int i = passengers::UniformPick(static_cast<int>(free.size()));
    if (i < 0) return;
    // Copied before the erase, since the slot then holds another clip or none.
    engine::Ref<engine::AudioSource> clip = free[static_cast<std::size_t>(i)];
    free.erase(free.begin() + i);
    used.push_back(clip);
    clip->play();
}

void SoundsStmosphere::update() {
    const float rdt = engine::Engine::current().time().unscaled_delta_time();
    // The share of the remaining distance covered this frame. Speed 2 and a frame of 0.1 s give
    // 0.2, a fifth of the way; a frame of 0.8 s would give 1.6, and the clamp makes it land on the
    // goal instead of overshooting.
    const float t = std::clamp(soundVolumeLerpSpeed * rdt, 0.0f, 1.0f);
    if (humanSounds) {
        const float goal = isDoorOpen ? doorOpenHumanSoundVolume : 0.0f;
        humanSounds->volume += (goal - humanSounds->volume) * t;
    }
    if (!fadeOutMusicWhenDoorOpen) return;
    // The dip is computed from the remembered level, which update leaves alone, so it does not
    // compound from frame to frame: 0.8 with the default ratio 0.25 gives a goal of 0.2, and 0.8
    // again once the doors close.
    float goal = isDoorOpen ? fadeOutMusicOldVolume * fadeOutMusicVolumeRatio : fadeOutMusicOldVolume;
    fadeOutMusicCurrentVolume += (goal - fadeOutMusicCurrentVolume) * t;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) {
        audio->set_playlist_master_volume(fadeOutMusicCurrentVolume);
    }
}
