#pragma once
// The game's sound bank: every clip the content names, with samples of our
// own. Effects are made in code (SoundSynth); music and jingles are text
// scores in the content folder's "resources/Sounds/Scores/<name>.txt", played
// by MusicScore. A clip is made once a run and shared; its samples are made
// the first time it sounds, so building the bank costs little at start-up.
//
//   source->clip = SoundBank::clip("EngineOn");
//
// An unknown name, or a score that is missing, damaged or too large, logs an
// error naming it and answers a silent clip (of `silent_seconds`): the game
// plays on without that sound.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

class SoundBank {
public:
    static constexpr const char* kScoresFolder = "Sounds/Scores";

    static std::shared_ptr<engine::AudioClip> clip(const std::string& name, float silent_seconds = 1.0f);
    // Every clip name the bank makes, effects and scores.
    static std::vector<std::string> names();
    // Whether the name is one of the bank's scores (music, jingles).
    static bool is_score(const std::string& name);
    // A clip from the score file at `path`, or none with `error` saying why.
    static std::shared_ptr<engine::AudioClip> from_score_file(const std::string& name, const std::string& path,
                                                              std::string& error);
    // Forgets every clip made (tests that change the content folder).
    static void clear();
};
