#pragma once
// The audio manager's persisted volumes: the sound-effects level and the music
// level, each a float in the preferences store under its own key. Reading
// answers the stored value, or none when it was never written. Writing stores
// the value at once and applies it to the live audio manager, if there is one:
// the effects value becomes its master volume, the music value its playlist
// master volume.

#include <optional>

namespace engine {

class PersistentAudioSettings {
public:
    static constexpr const char* kSfxVolumeKey = "AudioManager_SfxVolume";
    static constexpr const char* kMusicVolumeKey = "AudioManager_MusicVolume";

    static std::optional<float> sfx_volume();
    static void set_sfx_volume(float volume);
    static std::optional<float> music_volume();
    static void set_music_volume(float volume);
};

} // namespace engine
