#pragma once
// The sound groups and music playlists the whole game plays, each clip from
// the sound bank. The title makes them on the audio manager that stays for
// the run; a scene loaded on its own (the garage, a level from a test or the
// console) makes a manager first. Groups and playlists already there are kept.
// They go to the live manager, else to `made_here` (a manager the scene being
// built has just made, which wakes after the builder), else to a new one.

namespace engine {
class AudioManager;
}

namespace content {

engine::AudioManager* add_game_sounds(engine::AudioManager* made_here = nullptr);

// Names the scene's own playlist as the music controller's configured one:
// the flying gift's tune hands the music back to it.
void set_scene_music(const char* playlist);

} // namespace content
