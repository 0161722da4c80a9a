#pragma once
// The game's sound effects, made in code: every recipe is a short piece of
// synthesis (oscillators, filtered noise, envelopes) that makes mono samples
// at kRate. The loops (engine, wind, rain, chatter, ambiences) are made so
// that their end runs on into their start without a click.
//
//   std::vector<float> horn;
//   if (SoundSynth::make("horn", horn)) ...
//
// The same recipe always makes the same samples (each has its own fixed
// random seed).

#include <string>
#include <string_view>
#include <vector>

class SoundSynth {
public:
    static constexpr int kRate = 24000;

    // Makes the recipe's samples into `out`; false (and `out` empty) for an unknown recipe.
    static bool make(std::string_view recipe, std::vector<float>& out);
    // The length in seconds of what the recipe makes (0 for an unknown one).
    static float length(std::string_view recipe);
    // Every recipe's name.
    static std::vector<std::string> recipes();
};
