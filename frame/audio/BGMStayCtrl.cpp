/*
 * Checks the shared playlist controller once, shortly after the scene starts, and changes its
 * playlist only when needed.
 */
#include "frame/audio/BGMStayCtrl.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Log.h"

ENGINE_CLASS(BGMStayCtrl, engine::Behaviour, "BGMStayCtrl") {
    c.field("MusicName", &BGMStayCtrl::MusicName);
    c.method("PlayBGM", &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::start() { invoke("PlayBGM", 0.1f); }

void BGMStayCtrl::PlayBGM() {
    engine::PlaylistController* controller = engine::AudioManager::playlist_controller();
    if (!controller) {
        engine::log_warning("No playlist controller to play " + MusicName, game_object());
        return;
    }
    // An idle controller is started first; the next test then switches one that is busy with
    // another playlist.
    if (!controller->is_playing()) controller->start_playlist(MusicName);
    if (controller->current_playlist_name() != MusicName) controller->start_playlist(MusicName);
}
