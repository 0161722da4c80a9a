/*
 * Steps through a playlist on a single audio source. Starting a playlist copies it from the
 * manager, and play_index starts one clip and notes the source's completed count. Each update
 * compares that count with the noted one: a change means the clip ran out and the next is due,
 * while a silent source with no change means it was stopped from outside. The active_ flag gates
 * all of this, so a stopped controller does not advance.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_CLASS(PlaylistController, Behaviour, "PlaylistController") {
    c.field("start_playlist_name", &PlaylistController::start_playlist_name);
    c.field("start_playlist_on_awake", &PlaylistController::start_playlist_on_awake);
    c.field("playlist_volume", &PlaylistController::playlist_volume);
    c.method("pause", &PlaylistController::pause);
    c.method("unpause", &PlaylistController::unpause);
    c.method("stop", &PlaylistController::stop);
}

// Copies the configured fields only: the copy begins inactive with no playlist, whatever the
// original is playing.
PlaylistController::PlaylistController(const PlaylistController& other)
    : Behaviour(other),
      start_playlist_name(other.start_playlist_name),
      start_playlist_on_awake(other.start_playlist_on_awake),
      playlist_volume(other.playlist_volume) {}

PlaylistController* PlaylistController::instance() {
    Engine* e = Engine::current_or_null();
    return e ? e->find_object_of_type<PlaylistController>() : nullptr;
}

std::vector<PlaylistController*> PlaylistController::all() {
    Engine* e = Engine::current_or_null();
    return e ? e->find_objects_of_type<PlaylistController>() : std::vector<PlaylistController*>{};
}

void PlaylistController::awake() {
    AudioSource* source = get_component<AudioSource>();
    if (!source) {
        source = game_object()->add_component<AudioSource>();
        // The first sound must come from play_index, which also sets the state that update relies
        // on.
        source->play_on_awake = false;
    }
    // Repeating is the playlist's decision, made in update once a clip completes, so the source
    // itself must not loop.
    source->loop = false;
}

// The active_ test keeps a playlist that was started before this call from being replaced.
void PlaylistController::start() {
    if (start_playlist_on_awake && !start_playlist_name.empty() && !active_) start_playlist(start_playlist_name);
}

AudioSource* PlaylistController::audio_source() const { return get_component<AudioSource>(); }

void PlaylistController::start_playlist(std::string_view name) {
    AudioManager* manager = AudioManager::instance();
    const MusicPlaylist* list = manager ? manager->find_playlist(name) : nullptr;
    if (!list) {
        log_warning(manager ? "There is no playlist named \"" + std::string(name) + "\""
                            : "There is no audio manager: playlist \"" + std::string(name) + "\" was not started",
                    this);
        return;
    }
    playlist_ = *list;
    // The new list is already current here, so the old music is stopped; play_index(0) would read
    // past the end of an empty list.
    if (playlist_.clips.empty()) {
        log_warning("The playlist \"" + playlist_.name + "\" has no clips", this);
        stop();
        return;
    }
    play_index(0);
}

void PlaylistController::play_song(std::string_view clip_name) {
    // Null clips are skipped and the first match wins when names repeat. Without a match the
    // current clip plays on.
    for (std::size_t i = 0; i < playlist_.clips.size(); ++i)
        if (playlist_.clips[i] && playlist_.clips[i]->name() == clip_name) {
            play_index(i);
            return;
        }
    log_warning("The playlist \"" + playlist_.name + "\" has no clip named \"" + std::string(clip_name) + "\"", this);
}

// The index must be within the clip list; it is not checked here.
void PlaylistController::play_index(std::size_t index) {
    AudioSource* source = audio_source();
    if (!source) return;
    index_ = index;
    source->clip = playlist_.clips[index];
    source->loop = false;
    source->meter = "playlist " + playlist_.name;
    apply_volume();
    source->play();
    // Taken from the source, so a clip that did not start leaves the controller inactive and
    // update idle.
    active_ = source->is_playing();
    completed_seen_ = source->completed_count();
}

void PlaylistController::pause() {
    if (AudioSource* s = audio_source()) s->pause();
}

void PlaylistController::unpause() {
    if (AudioSource* s = audio_source()) s->unpause();
}

void PlaylistController::stop() {
    active_ = false;
    if (AudioSource* s = audio_source()) s->stop();
}

bool PlaylistController::is_playing() const {
    AudioSource* s = audio_source();
    return active_ && s && s->is_playing();
}

bool PlaylistController::is_paused() const {
    AudioSource* s = audio_source();
    return active_ && s && s->is_paused();
}

std::shared_ptr<AudioClip> PlaylistController::current_clip() const {
    // The bounds test covers the time before any playlist, when index 0 meets an empty list. After
    // a stop this still answers the last clip.
    return index_ < playlist_.clips.size() ? playlist_.clips[index_] : nullptr;
}

void PlaylistController::apply_volume() {
    AudioSource* s = audio_source();
    if (!s) return;
    float master = 1.0f;
    if (AudioManager* m = AudioManager::instance()) master = m->playlist_master_volume();
    // For example, a playlist volume of 0.8 under a master of 0.5 gives 0.4; products above 1 are
    // cut to 1.
    s->volume = math::clamp01(playlist_volume * master);
}

void PlaylistController::update() {
    AudioSource* s = audio_source();
    if (!active_ || !s) return;
    if (s->completed_count() == completed_seen_) {
        // Stopped from outside (the source was disabled or stopped): the playlist stops too.
        if (!s->is_playing() && !s->is_paused()) active_ = false;
        return;
    }
    // With three clips, finishing index 2 gives 3, which is past the end: a looping playlist goes
    // back to 0, any other becomes inactive.
    std::size_t next = index_ + 1;
    if (next >= playlist_.clips.size()) {
        if (!playlist_.loop) {
            active_ = false;
            return;
        }
        next = 0;
    }
    play_index(next);
}

} // namespace engine
