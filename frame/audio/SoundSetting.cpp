/*
 * Derives the mute state of registered sources from two persisted volumes. Sources enter a static
 * registry with the mute state of the current switch; the setters store the new volume, then walk
 * the registries to pause or resume. Each update compares the clock's frozen state with the last
 * one applied and adjusts the freeze registry on a change. Toggles feed OnSound and OnMusic, and
 * FreshState carries the stored state back to them. Init() does its work once, and update()
 * applies both switches whenever a copy has no live audio manager reference.
 */
#include "frame/audio/SoundSetting.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "frame/time/TimeManager.h"
#include "vehicle/passengers/SoundsStmosphere.h"

ENGINE_CLASS(SoundSetting, engine::Behaviour, "SoundSetting") {
    c.field("debugLog", &SoundSetting::debugLog);
    c.field("addChangeEventListener", &SoundSetting::addChangeEventListener);
    c.field("hasInit", &SoundSetting::hasInit);
    c.method("Init", &SoundSetting::Init);
    c.method("ForceAllFreshState", &SoundSetting::ForceAllFreshState);
    c.method("FreshStaticList", &SoundSetting::FreshStaticList);
    c.method("OnSound", &SoundSetting::OnSound);
    c.method("OnSoundToggle", &SoundSetting::OnSoundToggle);
    c.method("OnMusic", &SoundSetting::OnMusic);
    c.method("OnMusicToggle", &SoundSetting::OnMusicToggle);
}

std::vector<engine::Ref<SoundSetting>> SoundSetting::soundSettingList;
SoundSetting::SourceList SoundSetting::additionSoundList;
SoundSetting::SourceList SoundSetting::additionSoundMuteInTimeFreezeList;
SoundSetting::SourceList SoundSetting::additionMusicList;
// The frozen state last applied to the freeze registry: true means the clock was frozen. update()
// compares it with the present state to notice a change.
bool SoundSetting::preNotMuteTimeFreeze = false;
engine::Ref<SoundSetting> SoundSetting::TimeFreezeChecker;

namespace {

// Returns the class-wide state to its starting values. A new static member needs its line here, or
// it would carry over past a reset.
engine::StaticReset reset_sound_setting([] {
    SoundSetting::soundSettingList.clear();
    SoundSetting::additionSoundList.clear();
    SoundSetting::additionSoundMuteInTimeFreezeList.clear();
    SoundSetting::additionMusicList.clear();
    SoundSetting::preNotMuteTimeFreeze = false;
    SoundSetting::TimeFreezeChecker.reset();
});

// A volume that was never stored counts as on, and so does any level other than exact zero, such
// as 0.01.
bool is_off(const std::optional<float>& stored) { return stored.has_value() && *stored == 0.0f; }

std::string seconds_now() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().realtime_since_startup()));
}

// Destroyed entries never match, so a null source is not found either.
bool listed(const SoundSetting::SourceList& list, engine::AudioSource* source) {
    return std::any_of(list.begin(), list.end(), [source](const auto& r) { return r && r.get() == source; });
}

} // namespace

// --- registries

void SoundSetting::RemoveDestroyed(SourceList& list) {
    // A Ref to a destroyed source tests false; the survivors keep their order.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
}

// Unwraps the references for the overload below, which skips null entries.
void SoundSetting::ToggleMute(const SourceList& list, bool mute) {
    std::vector<engine::AudioSource*> live;
    live.reserve(list.size());
    for (const auto& r : list) live.push_back(r.get());
    ToggleMute(live, mute);
}

void SoundSetting::ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute) {
    for (engine::AudioSource* source : list) {
        // A source already in the wanted state is left alone, so repeating a switch neither pauses
        // nor resumes it again.
        if (!source || source->mute == mute) continue;
        source->mute = mute;
        bool playing = source->is_playing();
        if (mute) {
            // Pausing rather than stopping keeps the position, so the source can carry on from
            // there when it is unmuted.
            if (playing) source->pause();
        } else if (!playing) {
            source->unpause();
        }
    }
}

// Purging first keeps destroyed sources from piling up. A null source or one already listed is
// ignored, mute flag included. Only the flag is set here: unlike AddList, this does not pause the
// source.
void SoundSetting::AddSingle(SourceList& list, engine::AudioSource* source, bool mute) {
    RemoveDestroyed(list);
    if (!source || listed(list, source)) return;
    list.emplace_back(source);
    source->mute = mute;
}

void SoundSetting::AddList(SourceList& list, const std::vector<engine::AudioSource*>& sources, bool mute) {
    RemoveDestroyed(list);
    for (engine::AudioSource* source : sources) {
        if (source && !listed(list, source)) list.emplace_back(source);
    }
    // Goes over all the sources passed in, so those registered earlier are brought into line with
    // the switch as well.
    ToggleMute(sources, mute);
}

void SoundSetting::AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze) {
    // The freeze registry needs a living copy whose update() watches the clock, so one is ensured
    // before registration.
    CheckTimeFreezeCheckerManager();
    AddSingle(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, source, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const std::vector<engine::AudioSource*>& sources, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, sources, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* source) {
    // Music does not follow the frozen clock, so no checker is needed for it.
    AddSingle(additionMusicList, source, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const std::vector<engine::AudioSource*>& sources) {
    AddList(additionMusicList, sources, MusicMuted());
}

// --- switches

bool SoundSetting::MixerMuted() { return is_off(engine::PersistentAudioSettings::sfx_volume()); }

// The volume is stored first, so MixerMuted() already gives the new answer while the registries
// are walked. Switching off mutes the freeze registry whether or not the clock is frozen.
void SoundSetting::set_MixerMuted(bool off) {
    engine::PersistentAudioSettings::set_sfx_volume(off ? 0.0f : 1.0f);
    ToggleMute(additionSoundList, off);
    // Switching on while the clock is frozen leaves the freeze registry to the frozen-clock check.
    if (off || !IsTimeFreeze()) ToggleMute(additionSoundMuteInTimeFreezeList, off);
}

bool SoundSetting::MusicMuted() { return is_off(engine::PersistentAudioSettings::music_volume()); }

void SoundSetting::set_MusicMuted(bool off) {
    float level = off ? 0.0f : 1.0f;
    engine::PersistentAudioSettings::set_music_volume(level);
    ToggleMute(additionMusicList, off);
    // This object holds music volumes of its own, so both take the new level along with the
    // switch.
    if (SoundsStmosphere::Instance) {
        SoundsStmosphere::Instance->fadeOutMusicOldVolume = level;
        SoundsStmosphere::Instance->fadeOutMusicCurrentVolume = level;
    }
    // Playlists are paused, not stopped, so that switching music back on resumes them.
    if (off) {
        engine::AudioManager::pause_all_playlists();
    } else {
        engine::AudioManager::unpause_all_playlists();
    }
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::CheckTimeFreezeCheckerManager() {
    // If the checker has been destroyed, its Ref tests false and the next call builds another.
    if (TimeFreezeChecker) return;
    engine::GameObject* go = engine::GameObject::create("SoundsTimeFreezeChecker");
    TimeFreezeChecker = go->add_component<SoundSetting>();
    // Keeps the checker through scene changes, as the registries also outlast a scene.
    engine::dont_destroy_on_load(go);
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    // Returning before the remembered state is updated matters. If the clock freezes while sound
    // is off, the remembered state stays false against a frozen state of true, so update() calls
    // here each frame; once sound is on, the freeze registry is muted and the two agree.
    if (MixerMuted()) return;
    preNotMuteTimeFreeze = IsTimeFreeze();
    ToggleMute(additionSoundMuteInTimeFreezeList, preNotMuteTimeFreeze);
}

// --- sound groups and music

void SoundSetting::PlaySoundDelay(const std::string& sType, float delay) { PlaySound(sType, 1.0f, 1.0f, delay); }

void SoundSetting::PlaySound(const std::string& sType, float volume, float pitch, float delay) {
    // An empty name means no sound and is passed over without a log entry, as in the other
    // operations here.
    if (sType.empty()) return;
    engine::AudioManager::play_sound(sType, volume, pitch, delay);
}

void SoundSetting::PlaySound(const std::string& sType, const engine::Vector3&, engine::Transform* parent, float volume,
                             float pitch, float delay) {
    if (sType.empty()) return;
    engine::AudioManager::play_sound_3d_follow_transform(sType, parent, volume, pitch, delay);
}

// Answers null for an empty name or when the manager reports that nothing was played, so callers
// must test the result.
engine::AudioSource* SoundSetting::PlaySoundWithReturn(const std::string& sType, float pitch) {
    if (sType.empty()) return nullptr;
    engine::PlaySoundResult result = engine::AudioManager::play_sound(sType, 1.0f, pitch, 0.0f);
    if (!result.sound_played) return nullptr;
    return result.audio_source.get();
}

void SoundSetting::StopSound(const std::string& sType) {
    if (sType.empty()) return;
    engine::AudioManager::stop_all_of_sound(sType);
}

void SoundSetting::FadeOutAllOfSound(const std::string& sType, float fadeTime) {
    if (sType.empty()) return;
    engine::AudioManager::fade_out_all_of_sound(sType, fadeTime);
}

void SoundSetting::PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    // A zero or negative delay starts the playlist within this call, without a tween.
    if (delayTime <= 0) {
        StartPlaylist(playlistName);
        return;
    }
    // The name is captured by value because the caller's string may be gone when the delay ends.
    engine::tween::delayed_call(delayTime, [playlistName] { StartPlaylist(playlistName); }, ignoreTimeScale);
}

void SoundSetting::StartPlaylist(const std::string& playlistName) {
    if (playlistName.empty()) return;
    engine::PlaylistController* controller = engine::AudioManager::playlist_controller();
    if (!controller) {
        engine::log_warning("No playlist controller to play " + playlistName);
        return;
    }
    // An idle controller is started whatever its current playlist; the next line switches one that
    // is on another playlist. A playlist already playing under this name is not restarted.
    if (!controller->is_playing()) controller->start_playlist(playlistName);
    if (controller->current_playlist_name() != playlistName) controller->start_playlist(playlistName);
}

void SoundSetting::PauseMusic() { engine::AudioManager::pause_all_playlists(); }
void SoundSetting::ResumeMusic() { engine::AudioManager::unpause_all_playlists(); }
void SoundSetting::StopMusic() { engine::AudioManager::stop_all_playlists(); }

// --- a copy

void SoundSetting::start() {
    // Listing this copy lets ForceAllFreshState reach its toggles.
    soundSettingList.emplace_back(this);
    Init();
}

void SoundSetting::Init() {
    // Init() can also be called by name before start(), and this guard keeps the listeners from
    // being added twice.
    if (hasInit) return;
    CheckTimeFreezeCheckerManager();
    hasInit = true;
    if (addChangeEventListener) {
        // The listeners hold a Ref instead of `this`, so a toggle that outlives this copy finds it
        // gone and does nothing.
        engine::Ref<SoundSetting> self(this);
        if (sound) sound->on_value_changed.add_listener([self](bool on) {
            if (self) self->OnSound(on);
        });
        if (music) music->on_value_changed.add_listener([self](bool on) {
            if (self) self->OnMusic(on);
        });
    }
    // Sets the toggles from the stored switches. Should that fire the listeners just added, they
    // write back the same on or off state.
    FreshState();
    FreshStaticList();
}

void SoundSetting::update() {
    // The remembered state is shared by all copies: with sound on, the first copy to notice a
    // change applies it and the others then see no difference.
    if (preNotMuteTimeFreeze != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();
    CheckAudioManager();
}

// Does nothing while the manager reference is live. Otherwise it fetches the manager and applies
// both switches again, so a replaced manager is brought into line too. Writing them back also
// turns a missing volume into a stored 1, since missing reads as on.
void SoundSetting::CheckAudioManager() {
    if (audioManager) return;
    audioManager = engine::AudioManager::instance();
    set_MusicMuted(MusicMuted());
    set_MixerMuted(MixerMuted());
}

// Moves state one way, from the switches to the toggles; a copy may lack either toggle.
void SoundSetting::FreshState() {
    std::string name = game_object()->name();
    if (debugLog) engine::log_error(name + " -> FreshState " + seconds_now(), game_object());
    if (sound) {
        bool on = !MixerMuted();
        if (debugLog) {
            engine::log_error(name + " -> sound toggle item (" + sound->game_object()->name() + ") -> set isOn " +
                                  engine::text::to_text(on) + " -> " + seconds_now(),
                              sound->game_object());
        }
        sound->set_is_on(on);
    }
    if (music) {
        bool on = !MusicMuted();
        if (debugLog) {
            engine::log_error(name + " -> music toggle item (" + music->game_object()->name() + ") -> set isOn " +
                                  engine::text::to_text(on) + " -> " + seconds_now(),
                              music->game_object());
        }
        music->set_is_on(on);
    }
}

// These are snapshots: sources registered later do not show until the next call.
void SoundSetting::FreshStaticList() {
    viewAdditionSoundList = additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList = additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList = additionMusicList;
}

void SoundSetting::ForceAllFreshState() {
    // The index moves on only past a living copy, because erasing shifts the next one into the
    // same place. With a destroyed copy at 0 and a living one at 1, the first is erased and the
    // second is then refreshed at 0.
    for (std::size_t i = 0; i < soundSettingList.size();) {
        if (!soundSettingList[i]) {
            soundSettingList.erase(soundSettingList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        soundSettingList[i]->FreshState();
        ++i;
    }
}

void SoundSetting::OnSound(bool ison) {
    if (debugLog) {
        engine::log_error(game_object()->name() + " -> OnSound set isOn " + engine::text::to_text(ison) + " -> " +
                          seconds_now());
    }
    // A toggle that is on means not muted, hence the negation.
    set_MixerMuted(!ison);
}

// Flips the stored switch without reading a toggle, so the toggles of all listed copies have to be
// refreshed afterwards.
void SoundSetting::OnSoundToggle() {
    set_MixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusic(bool ison) {
    if (debugLog) {
        engine::log_error(game_object()->name() + " -> OnMusic set isOn " + engine::text::to_text(ison) + " -> " +
                          seconds_now());
    }
    set_MusicMuted(!ison);
}

// The refresh comes after the switch is stored, because FreshState reads the stored value.
void SoundSetting::OnMusicToggle() {
    set_MusicMuted(!MusicMuted());
    ForceAllFreshState();
}
