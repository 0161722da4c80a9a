#pragma once
// A piece of the game's music, written as a short text score and played by
// the game's own little synthesiser into stereo samples at kRate.
//
//   # a comment
//   tempo 120                       beats a minute (30..300)
//   repeat 2                        the whole piece this many times (1..16)
//   tail 1.5                        seconds left to ring after the last note (0..8)
//   lead pulse 0.20 -0.3 : C5 1  E5 0.5 G5 0.5 | [ C5 0.25 r 0.25 ]x4 | C5+E5+G5 2
//
// A track line is: name, instrument, level (0..1), pan (-1 left .. 1 right),
// a colon and its notes; more lines of the same name carry the track on. A
// note is a pitch (C4 is middle C; # and b for sharps and flats; several
// joined by + sound together) or r for a rest, then its length in beats.
// [ ... ]xN repeats what it holds N times; bar lines | are for the eye.
// Drum tracks (instrument "drums") name their hits: k kick, s snare,
// h closed hat, o open hat, c cymbal.
// Instruments: pulse, saw, pad, bass, pluck, bell, organ, drums.
//
// Bad input is refused whole, with the line and what is wrong with it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class MusicScore {
public:
    static constexpr int kRate = 24000;
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr float kMaxSeconds = 240.0f;
    static constexpr std::size_t kMaxNotes = 20000;
    // The loudest sample of a rendered piece.
    static constexpr float kPeak = 0.4f;

    // Reads a score; on a fault answers false with `error` naming the line.
    bool parse(std::string_view text, std::string& error);

    // The length of what render() makes, in seconds.
    float seconds() const;
    // The whole piece, interleaved stereo at kRate.
    std::vector<float> render() const;

    std::size_t note_count() const;

private:
    enum class Instrument { Pulse, Saw, Pad, Bass, Pluck, Bell, Organ, Drums };
    struct Note {
        double beat;     // start
        double length;   // in beats
        float hz;        // 0 for a drum hit
        char drum;       // k s h o c, or 0
    };
    struct Track {
        std::string name;
        Instrument instrument = Instrument::Pulse;
        float level = 0.2f, pan = 0.0f;
        double beats = 0;  // where the next note starts
        std::vector<Note> notes;
    };
    void render_note(const Track& track, const Note& note, std::vector<float>& out, double offset_seconds) const;

    float tempo_ = 120.0f;
    int repeat_ = 1;
    float tail_ = 0.0f;
    std::vector<Track> tracks_;
};
