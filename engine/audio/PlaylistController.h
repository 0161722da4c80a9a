#pragma once
// Plays the audio manager's music playlists, one clip after the other through
// its own audio source (added when it wakes, if its object has none). The
// game finds it by its standard object name, kObjectName, or through
// AudioManager::playlist_controller() (the first live one).
//
// Its level is playlist_volume times the audio manager's playlist master
// volume. After the last clip a looping playlist starts over; any other stops.
// When it first runs with start_playlist_on_awake set, it starts
// start_playlist_name (if not empty).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace engine {

class PlaylistController : public Behaviour {
    ENGINE_COMPONENT(PlaylistController)
public:
    static constexpr const char* kObjectName = "PlaylistController";

    PlaylistController() = default;
    PlaylistController(const PlaylistController& other);

    std::string start_playlist_name;
    bool start_playlist_on_awake = true;
    float playlist_volume = 1.0f;

    // The first live controller, or none; every live controller in creation order.
    static PlaylistController* instance();
    static std::vector<PlaylistController*> all();

    // Starts the named playlist of the audio manager from its first clip. An
    // unknown name (or no manager) logs a warning and leaves the music alone.
    void start_playlist(std::string_view name);
    // Plays the clip of that name from the current playlist; the playlist goes
    // on from there. A clip it does not hold logs a warning.
    void play_song(std::string_view clip_name);
    void pause();
    void unpause();
    void stop();

    // A clip plays (not paused, not stopped).
    bool is_playing() const;
    bool is_paused() const;
    // The playlist last started ("" before any); kept when it stops.
    const std::string& current_playlist_name() const { return playlist_.name; }
    std::shared_ptr<AudioClip> current_clip() const;
    AudioSource* audio_source() const;
    void apply_volume();

    void awake() override;
    void start() override;
    void update() override;

private:
    void play_index(std::size_t index);
    MusicPlaylist playlist_;
    std::size_t index_ = 0;
    bool active_ = false;   // a clip was started and not stopped
    int completed_seen_ = 0;
};

} // namespace engine
