#pragma once
// The sound and music switches and the registries of audio sources that follow
// them. A switch is off exactly when the audio manager's persisted volume for
// it is stored and equals 0; writing a switch stores 0 (off) or 1 (on).
//
// Registered sources are muted and paused when their switch goes off and
// unmuted and resumed when it comes back. Sources of the freeze registry are
// also silent while the game clock is frozen (TimeManager). The registries are
// class-wide and live for the whole run; one copy on the persistent object
// "SoundsTimeFreezeChecker" runs the frozen-clock check in every scene.
//
// Every copy may carry a sound and a music toggle and keeps them in step with
// the switches. The static operations play sound groups and playlists by name.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioManager;
class AudioSource;
class Toggle;
class Transform;
} // namespace engine

class SoundSetting : public engine::Behaviour {
    ENGINE_COMPONENT(SoundSetting)
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    SoundSetting() = default;

    // Class-wide state.
    static std::vector<engine::Ref<SoundSetting>> soundSettingList;
    static SourceList additionSoundList;
    static SourceList additionSoundMuteInTimeFreezeList;
    static SourceList additionMusicList;
    static bool preNotMuteTimeFreeze;
    static engine::Ref<SoundSetting> TimeFreezeChecker;

    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::AudioManager> audioManager;
    // Copies of the registries for inspection, refreshed by FreshStaticList.
    SourceList viewAdditionSoundList;
    SourceList viewAdditionSoundMuteInTimeFreezeList;
    SourceList viewAdditionMusicList;
    bool hasInit = false;

    // Registration.
    static void AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const std::vector<engine::AudioSource*>& sources, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* source);
    static void AdditionMusicAudio(const std::vector<engine::AudioSource*>& sources);

    // The switches.
    static bool MixerMuted();
    static void set_MixerMuted(bool off);
    static bool MusicMuted();
    static void set_MusicMuted(bool off);
    static bool IsTimeFreeze();

    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    // Sound groups.
    static void PlaySoundDelay(const std::string& sType, float delay);
    static void PlaySound(const std::string& sType, float volume, float pitch, float delay);
    static void PlaySound(const std::string& sType, const engine::Vector3& position, engine::Transform* parent,
                          float volume, float pitch, float delay);
    static engine::AudioSource* PlaySoundWithReturn(const std::string& sType, float pitch);
    static void StopSound(const std::string& sType);
    static void FadeOutAllOfSound(const std::string& sType, float fadeTime);

    // Music.
    static void PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    void Init();
    void ForceAllFreshState();
    void FreshStaticList();
    void OnSound(bool ison);
    void OnSoundToggle();
    void OnMusic(bool ison);
    void OnMusicToggle();

    void start() override;
    void update() override;

private:
    static void StartPlaylist(const std::string& playlistName);
    static void ToggleMute(const SourceList& list, bool mute);
    static void ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute);
    static void RemoveDestroyed(SourceList& list);
    static void AddSingle(SourceList& list, engine::AudioSource* source, bool mute);
    static void AddList(SourceList& list, const std::vector<engine::AudioSource*>& sources, bool mute);
    void FreshState();
    void CheckAudioManager();
};
