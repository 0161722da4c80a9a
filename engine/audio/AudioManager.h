#pragma once
// The audio manager: one persistent component that owns the game's sound
// groups (named, with variations) and music playlists, and the two master
// levels (sound effects and playlists). The live instance may be none: the
// static operations then log a warning and play nothing, and callers that need
// the instance poll instance() until it exists.
//
//   auto* audio = object->add_component<engine::AudioManager>();
//   audio->create_sound_group("Buy", {{buy_clip}});
//   audio->music_playlists.push_back({"Cover", {menu_clip}});
//   engine::AudioManager::play_sound("Buy");
//
// The first manager to wake is the instance; it is kept across scene loads
// (unless persist_across_scenes is off), and a manager that wakes while one is
// live removes its own object, so that every scene may carry one. On waking,
// the instance takes the persisted volumes (PersistentAudioSettings) as its
// master and playlist master volume. Every play call is recorded
// (AudioManager::played()), whether it played or not.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Behaviour.h"

namespace engine {

class PlaylistController;

// A variation as content describes it; the name defaults to the clip's name.
struct SoundVariationSettings {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    std::string name = {};
};

struct MusicPlaylist {
    std::string name = {};
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool loop = true;  // start over after the last clip
};

// What a play call started: the acting variation and its audio source, or none.
struct PlaySoundResult {
    bool sound_played = false;
    bool sound_scheduled = false;  // played with a delay: the clip starts later
    Ref<SoundGroupVariation> acting_variation;
    Ref<AudioSource> audio_source;
};

class AudioManager : public Behaviour {
    ENGINE_COMPONENT(AudioManager)
public:
    AudioManager() = default;
    AudioManager(const AudioManager&) = default;

    bool persist_across_scenes = true;
    std::vector<MusicPlaylist> music_playlists;

    // The live instance, or none.
    static AudioManager* instance();

    // --- content
    // Builds the group's object and one child object per variation. A name
    // already in use logs an error and answers none.
    SoundGroup* create_sound_group(const std::string& name, std::vector<SoundVariationSettings> variations,
                                   float volume = 1.0f);
    SoundGroup* find_sound_group(std::string_view name) const;
    std::vector<SoundGroup*> sound_groups() const;
    const MusicPlaylist* find_playlist(std::string_view name) const;

    // --- levels (0..1, clamped); changes apply at once to what plays
    float master_volume() const { return master_volume_; }
    void set_master_volume(float v);
    float playlist_master_volume() const { return playlist_master_volume_; }
    void set_playlist_master_volume(float v);

    // --- sound groups, on the live instance
    // Plays the group at `volume` (a fraction of the group's level), at `pitch`
    // (none: the variation's own) after `delay` seconds (unscaled).
    static PlaySoundResult play_sound(std::string_view group, float volume = 1.0f,
                                      std::optional<float> pitch = std::nullopt, float delay = 0.0f);
    static PlaySoundResult play_sound_3d_at_position(std::string_view group, const Vector3& position,
                                                     float volume = 1.0f, std::optional<float> pitch = std::nullopt,
                                                     float delay = 0.0f);
    // The sound follows the transform each frame while it plays.
    static PlaySoundResult play_sound_3d_follow_transform(std::string_view group, Transform* follow,
                                                          float volume = 1.0f,
                                                          std::optional<float> pitch = std::nullopt,
                                                          float delay = 0.0f);
    static void stop_all_of_sound(std::string_view group);
    static void fade_out_all_of_sound(std::string_view group, float fade_time);
    static bool is_sound_group_playing(std::string_view group);
    // Stops every sound group and every playlist.
    static void stop_everything();

    // --- playlists (every live playlist controller)
    static PlaylistController* playlist_controller();
    static void pause_all_playlists();
    static void unpause_all_playlists();
    static void stop_all_playlists();

    // --- record of every play call, in call order
    static const std::vector<SoundPlayRecord>& played();
    static void clear_played();

    void awake() override;
    void on_destroy() override;

private:
    static PlaySoundResult play_internal(std::string_view group, float volume, std::optional<float> pitch,
                                         float delay, std::optional<Vector3> position, Transform* follow);
    float master_volume_ = 1.0f;
    float playlist_master_volume_ = 1.0f;
};

} // namespace engine
