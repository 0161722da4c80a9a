/*
 * Turns a text score into interleaved stereo samples. parse checks the text line by line and
 * stores notes in beats, each track keeping its own running position, so later lines of a track
 * continue where it stopped. seconds converts the longest track to time, and render sizes its
 * buffer from that, mixes every note in with render_note and scales the sum to one peak. Beats
 * become seconds only after parsing, so a tempo line may stand anywhere in the text and holds for
 * the whole piece.
 */
#include "frame/audio/MusicScore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(MusicScore::kRate);

std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        // The carriage return counts as a space, so text with Windows line ends leaves none on the
        // last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            // The clear is needed because a moved-from string has no guaranteed content.
            if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole word has to be used up, so "1.5x" is refused. from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// "C#4" -> Hz; false for anything else.
bool pitch(const std::string& s, float& hz) {
    if (s.size() < 2) return false;
    // Semitones above C, since octave numbers change at C: A4 and B4 lie above C4.
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = s[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = base[letter - 'A'];
    std::size_t i = 1;
    if (s[i] == '#') ++semitone, ++i;
    else if (s[i] == 'b') --semitone, ++i;
    // Exactly one digit must remain. For "C#" the length test fails first, so nothing past the end
    // is compared.
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return false;
    const int octave = s[i] - '0';
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz. Cb4 gives 59, which is
    // B3, so accidentals may cross an octave.
    const int midi = 12 * (octave + 1) + semitone;
    hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return true;
}

// Xorshift noise generator. The state must not be zero, because zero would stay zero forever.
struct Rng {
    std::uint32_t s;
    float bi() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
};

// Attack, decay to sustain, hold while the gate is open, release.
float adsr(float t, float gate, float a, float d, float s, float r) {
    float level;
    // With a = 0.01, d = 0.12 and s = 0.7, the level at t = 0.07 is 1 - 0.3 * 0.06 / 0.12 = 0.85.
    if (t < a) level = t / a;
    else if (t < a + d) level = 1.0f - (1.0f - s) * (t - a) / d;
    else level = s;
    if (t > gate) {
        // The release starts from wherever the note had got to.
        const float at_gate = gate < a ? gate / a : gate < a + d ? 1.0f - (1.0f - s) * (gate - a) / d : s;
        // A gate of 0.15 s inside a 0.3 s attack releases from 0.5, not from the sustain level, so
        // the level does not jump. It reaches zero r seconds after the gate.
        level = at_gate * std::max(0.0f, 1.0f - (t - gate) / r);
    }
    return level;
}

} // namespace

// Starts from an empty score, so nothing of an earlier parse survives. On failure it returns false
// with the reason in error, and the tracks may hold what was read before the bad line; such a
// score is not meant to be rendered.
bool MusicScore::parse(std::string_view text, std::string& error) {
    *this = MusicScore();
    if (text.size() > kMaxBytes) {
        error = "the score is " + std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxBytes);
        return false;
    }
    if (text.find('\0') != std::string_view::npos) {
        error = "the score is not text";
        return false;
    }
    int line_no = 0;
    std::size_t notes = 0;
    std::size_t at = 0;
    // The last line needs no newline: for "a\nb" the position goes 0, 2, 4 and stops past the size
    // of 3. A final newline yields one more empty line, which is skipped.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++line_no;
        const std::string where = "line " + std::to_string(line_no) + ": ";
        // A comment runs from a '#' that starts a word (a sharp follows its letter).
        for (std::size_t h = 0; h < line.size(); ++h)
            if (line[h] == '#' && (h == 0 || line[h - 1] == ' ' || line[h - 1] == '\t')) {
                line = line.substr(0, h);
                break;
            }
        const auto colon = line.find(':');
        // Without a colon, substr takes npos as its length and the whole line is split.
        std::vector<std::string> head = split(line.substr(0, colon));
        if (head.empty()) {
            if (colon != std::string_view::npos) {
                error = where + "notes without a track name";
                return false;
            }
            continue;
        }
        if (colon == std::string_view::npos) {
            double v = 0;
            if (head.size() != 2 || !number(head[1], v)) {
                error = where + "expected a setting and a number, or a track line with a colon";
                return false;
            }
            // A setting given twice keeps its last value.
            if (head[0] == "tempo" && v >= 30 && v <= 300) tempo_ = static_cast<float>(v);
            else if (head[0] == "repeat" && v >= 1 && v <= 16 && v == std::floor(v)) repeat_ = static_cast<int>(v);
            else if (head[0] == "tail" && v >= 0 && v <= 8) tail_ = static_cast<float>(v);
            else {
                error = where + "'" + head[0] + " " + head[1] + "' is not a setting of a score (tempo 30..300, repeat 1..16, tail 0..8)";
                return false;
            }
            continue;
        }
        // A track line.
        Track* track = nullptr;
        for (Track& t : tracks_)
            if (t.name == head[0]) track = &t;
        // The four-word form sets a track up once; after that the name alone continues it.
        if (!track) {
            if (head.size() != 4) {
                error = where + "a new track needs a name, an instrument, a level and a pan before its colon";
                return false;
            }
            static const std::pair<const char*, Instrument> kinds[] = {
                {"pulse", Instrument::Pulse}, {"saw", Instrument::Saw},   {"pad", Instrument::Pad},
                {"bass", Instrument::Bass},   {"pluck", Instrument::Pluck}, {"bell", Instrument::Bell},
                {"organ", Instrument::Organ}, {"drums", Instrument::Drums}};
            Track t;
            t.name = head[0];
            bool known = false;
            for (auto [name, kind] : kinds)
                if (head[1] == name) t.instrument = kind, known = true;
            if (!known) {
                error = where + "unknown instrument '" + head[1] + "'";
                return false;
            }
            double level = 0, pan = 0;
            if (!number(head[2], level) || level < 0 || level > 1 || !number(head[3], pan) || pan < -1 || pan > 1) {
                error = where + "a track's level is 0..1 and its pan -1..1";
                return false;
            }
            t.level = static_cast<float>(level);
            t.pan = static_cast<float>(pan);
            tracks_.push_back(std::move(t));
            // Taken after push_back, which can move the tracks. The pointer is used for this line
            // only, and no track is added during that time.
            track = &tracks_.back();
        } else if (head.size() != 1) {
            error = where + "track '" + head[0] + "' was already set up: its later lines give only its name";
            return false;
        }
        std::vector<std::string> tokens = split(line.substr(colon + 1));
        std::vector<Note> group;
        bool in_group = false;
        double group_start = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string& tok = tokens[i];
            // Bar lines are for the reader and take no time. One between a note and its length is
            // an error, since the next word must be the number.
            if (tok == "|") continue;
            if (tok == "[") {
                if (in_group) {
                    error = where + "a repeat inside a repeat";
                    return false;
                }
                // Notes inside a repeat go to the track at once as the first pass; the group keeps
                // copies for the later ones.
                in_group = true;
                group.clear();
                group_start = track->beats;
                continue;
            }
            if (tok.size() >= 3 && tok[0] == ']' && tok[1] == 'x') {
                double times = 0;
                if (!in_group || !number(tok.substr(2), times) || times < 1 || times > 64 || times != std::floor(times)) {
                    error = where + "'" + tok + "' closes no repeat, or repeats other than 1..64 times";
                    return false;
                }
                in_group = false;
                // The span includes rests. If a group starts at beat 4 with two one-beat notes,
                // "]x3" has a span of 2: copies land on 6, 7, 8 and 9, and the track moves on from
                // 6 to 10.
                const double span = track->beats - group_start;
                for (int k = 1; k < static_cast<int>(times); ++k)
                    for (Note n : group) {
                        n.beat += span * k;
                        track->notes.push_back(n);
                    }
                // The first pass was counted as it was read, so only the copies are added.
                notes += group.size() * static_cast<std::size_t>(times - 1);
                track->beats += span * (times - 1);
                continue;
            }
            if (i + 1 >= tokens.size()) {
                error = where + "'" + tok + "' has no length";
                return false;
            }
            double length = 0;
            if (!number(tokens[i + 1], length) || length <= 0 || length > 64) {
                error = where + "'" + tokens[i + 1] + "' is not a length in beats (more than 0, at most 64)";
                return false;
            }
            ++i;
            // Read before the track advances, so all notes of a chord share one start.
            const double beat = track->beats;
            if (tok != "r") {
                std::string part;
                std::stringstream chord(tok);
                // "C4+E4+G4" becomes three notes of equal start and length, each counted. A rest
                // is valid only as a word of its own, so "C4+r" is refused.
                while (std::getline(chord, part, '+')) {
                    float hz = 0;
                    char drum = 0;
                    if (track->instrument == Instrument::Drums) {
                        if (part.size() != 1 || std::string_view("kshoc").find(part[0]) == std::string_view::npos) {
                            error = where + "'" + part + "' is not a drum (k s h o c)";
                            return false;
                        }
                        drum = part[0];
                    } else if (!pitch(part, hz)) {
                        error = where + "'" + part + "' is not a note (like C4, F#3, Bb5, or r for a rest)";
                        return false;
                    }
                    Note n{beat, length, hz, drum};
                    track->notes.push_back(n);
                    ++notes;
                    if (in_group) group.push_back(n);
                }
            }
            track->beats += length;
            if (notes > kMaxNotes) {
                error = where + "more than " + std::to_string(kMaxNotes) + " notes";
                return false;
            }
        }
        // The group lives only as long as its line, so a repeat cannot run on into the next one.
        if (in_group) {
            error = where + "a repeat that is not closed with ]xN on its line";
            return false;
        }
    }
    if (notes == 0) {
        error = "the score has no notes";
        return false;
    }
    if (seconds() > kMaxSeconds) {
        error = "the score lasts " + std::to_string(static_cast<int>(seconds())) + " s, longer than " +
                std::to_string(static_cast<int>(kMaxSeconds)) + " s";
        return false;
    }
    return true;
}

// Counts copies made by "]xN", but not the repeats of the whole piece.
std::size_t MusicScore::note_count() const {
    std::size_t n = 0;
    for (const Track& t : tracks_) n += t.notes.size();
    return n;
}

float MusicScore::seconds() const {
    double beats = 0;
    for (const Track& t : tracks_) beats = std::max(beats, t.beats);
    // With 16 beats at tempo 120, repeat 2 and tail 1, this is 16 * 0.5 * 2 + 1 = 17 s. The tail
    // is added once, after the last repeat.
    return static_cast<float>(beats * 60.0 / tempo_ * repeat_ + tail_);
}

std::vector<float> MusicScore::render() const {
    const auto frames = static_cast<std::size_t>(std::llround(seconds() * kRate));
    std::vector<float> out(frames * 2, 0.0f);
    double beats = 0;
    for (const Track& t : tracks_) beats = std::max(beats, t.beats);
    const double spb = 60.0 / tempo_;
    // Every pass starts after the longest track, so shorter tracks stay silent until then. With 16
    // beats at tempo 120, a note on beat 4 of the second pass starts at 20 * 0.5 = 10 s.
    for (int r = 0; r < repeat_; ++r)
        for (const Track& t : tracks_)
            for (const Note& n : t.notes) render_note(t, n, out, (r * beats + n.beat) * spb);
    // One factor for both channels keeps the stereo balance. A silent mix has peak 0 and is left
    // as it is, which avoids a division by zero.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // Every piece at one loudness: music sits under the game's effects.
    if (peak > 0)
        for (float& v : out) v *= kPeak / peak;
    return out;
}

// Adds one note to the mix, starting offset seconds in. Oscillator phases, filter and noise state
// are local, so notes do not affect each other.
void MusicScore::render_note(const Track& track, const Note& note, std::vector<float>& out, double offset) const {
    // The gate closes at 92% of the length, leaving a small gap between repeated notes: one beat
    // at tempo 120 holds for 0.46 s.
    const float gate = static_cast<float>(note.length * 60.0 / tempo_) * 0.92f;
    const float hz = note.hz;
    float ring = 0.1f;  // how long the note sounds past its gate
    // The ring must cover the release given to adsr below, or the note would be cut off with a
    // click: the pad releases over 0.55 s within 0.6, the other adsr instruments over at most 0.1
    // s within 0.1.
    switch (track.instrument) {
        case Instrument::Pad: ring = 0.6f; break;
        case Instrument::Pluck: ring = 0.8f; break;
        case Instrument::Bell: ring = 1.4f; break;
        case Instrument::Drums: ring = note.drum == 'c' ? 1.4f : 0.5f; break;
        default: break;
    }
    // A drum hit sounds for its own time whatever length is written; that length only places what
    // follows.
    const float dur = track.instrument == Instrument::Drums ? ring : gate + ring;
    const auto start = static_cast<std::size_t>(offset * kRate);
    const std::size_t total = out.size() / 2;
    if (start >= total) return;
    // Clipped to the buffer, so a note ringing past the end of the piece is cut there.
    const std::size_t n = std::min(total - start, static_cast<std::size_t>(dur * kRate));
    // Pan -1..1 becomes an angle of 0..90 degrees, which keeps the combined power the same at
    // every position. The factor 1.414 gives a centred track a gain of exactly its level on both
    // sides.
    const float angle = (track.pan + 1.0f) * 0.25f * 3.14159265f;
    const float gl = track.level * std::cos(angle) * 1.41421356f, gr = track.level * std::sin(angle) * 1.41421356f;
    // Seeded from the start sample, so the same score renders the same noise each time. Setting
    // the lowest bit keeps the state from being zero.
    Rng rng{static_cast<std::uint32_t>(start * 2654435761u + 12345u) | 1u};
    // Uneven starting phases keep the pad's three saws from beginning aligned; the bell uses the
    // second for its modulator.
    double phase = 0, phase2 = 0.31, phase3 = 0.67;
    float lp = 0;
    const float lp_k = track.instrument == Instrument::Pad ? 0.08f : 0.35f;  // one-pole low-pass share per sample
    // Karplus-Strong string for the pluck.
    std::vector<float> string;
    std::size_t string_at = 0;
    if (track.instrument == Instrument::Pluck) {
        // The buffer holds about one period of the note, so its length sets the pitch. At least
        // two samples are kept so that each has a neighbour to average with.
        string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(kRate / std::max(20.0f, hz))));
        for (float& s : string) s = rng.bi();
    }
    // Decays as running products: one multiply a sample instead of an exp.
    auto decay = [](float tau) { return std::exp(-1.0f / (tau * kRate)); };
    // A factor left at 1 never decays. Each product falls to about 37% after the time given to
    // decay.
    float d1 = 1, d2 = 1;
    float k1 = 1, k2 = 1;
    switch (track.instrument) {
        case Instrument::Bell: k1 = decay(0.25f), k2 = decay(0.55f); break;
        case Instrument::Drums:
            switch (note.drum) {
                case 'k': k1 = decay(0.03f), k2 = decay(0.16f); break;
                case 's': k1 = decay(0.05f), k2 = decay(0.12f); break;
                case 'h': k1 = decay(0.025f); break;
                case 'o': k1 = decay(0.18f); break;
                default: k1 = decay(0.5f); break;
            }
            break;
        default: break;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        d1 *= k1;
        d2 *= k2;
        switch (track.instrument) {
            case Instrument::Pulse: {
                // Vibrato of 0.4% at 5.5 Hz sets in after 0.15 s, so short notes stay straight. It
                // changes the phase step rather than the phase, so the wave does not jump.
                const float vib = 1.0f + (t > 0.15f ? 0.004f * std::sin(kTwoPi * 5.5f * t) : 0.0f);
                phase += hz * vib / kRate;
                const float u = static_cast<float>(phase - std::floor(phase));
                // High for 30% of the period at 1 and low for 70% at -0.43: the two areas nearly
                // cancel, leaving almost no constant offset.
                v = (u < 0.3f ? 1.0f : -0.43f) * adsr(t, gate, 0.01f, 0.12f, 0.7f, 0.08f);
                break;
            }
            case Instrument::Saw: {
                phase += hz / kRate;
                v = (2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f) * adsr(t, gate, 0.02f, 0.15f, 0.8f, 0.1f);
                break;
            }
            case Instrument::Pad: {
                // The outer saws are 0.6% flat and sharp: around 440 Hz they run at about 437.4
                // and 442.6, and the slow beating thickens the sound.
                phase += hz * 0.994f / kRate;
                phase2 += hz / kRate;
                phase3 += hz * 1.006f / kRate;
                const float s = static_cast<float>((phase - std::floor(phase)) + (phase2 - std::floor(phase2)) +
                                                   (phase3 - std::floor(phase3)));
                // The sum of three phases lies in 0..3, so this maps it to -1..1.
                v = (s / 1.5f - 1.0f) * adsr(t, gate, 0.3f, 0.2f, 0.85f, 0.55f);
                break;
            }
            case Instrument::Bass: {
                phase += hz / kRate;
                const float u = static_cast<float>(phase - std::floor(phase));
                // The triangle rises from -1 to 1 over the first half period and falls back over
                // the second; the quieter square adds edge.
                const float tri = u < 0.5f ? 4.0f * u - 1.0f : 3.0f - 4.0f * u;
                const float sq = u < 0.5f ? 1.0f : -1.0f;
                v = (tri + 0.25f * sq) * adsr(t, gate, 0.005f, 0.2f, 0.65f, 0.06f);
                break;
            }
            case Instrument::Pluck: {
                const std::size_t next = (string_at + 1) % string.size();
                // Averaging neighbours dulls the high harmonics first, and the weights add up to
                // 0.996, so the string also fades. The old sample is output before it is
                // overwritten.
                const float s = 0.498f * (string[string_at] + string[next]);
                v = string[string_at];
                string[string_at] = s;
                string_at = next;
                // Stays at 1 until the gate, then falls to 0 over the ring.
                v *= std::min(1.0f, std::max(0.0f, 1.0f - (t - gate) / ring));
                break;
            }
            case Instrument::Bell: {
                phase += hz / kRate;
                phase2 += hz * 3.5f / kRate;
                // The modulation depth dies away faster than the loudness, so a bright strike
                // turns into a plainer tone. The 2 ms ramp below prevents a click at the start.
                const float index = 2.5f * d1;
                v = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase)) +
                             index * std::sin(kTwoPi * static_cast<float>(phase2 - std::floor(phase2)))) *
                    d2 * std::min(1.0f, t / 0.002f);
                break;
            }
            case Instrument::Organ: {
                phase += hz / kRate;
                const float p = kTwoPi * static_cast<float>(phase - std::floor(phase));
                const float s1 = std::sin(p), c1 = std::cos(p);
                // Double and triple angle identities give harmonics 2 to 4 from one sine and one
                // cosine, sparing further calls on every sample.
                const float s2 = 2 * s1 * c1, c2 = 1 - 2 * s1 * s1;
                const float s3 = s1 * (3 - 4 * s1 * s1), s4 = 2 * s2 * c2;
                v = (s1 + 0.5f * s2 + 0.25f * s3 + 0.12f * s4) * 0.6f *
                    adsr(t, gate, 0.01f, 0.05f, 1.0f, 0.06f);
                break;
            }
            case Instrument::Drums: {
                switch (note.drum) {
                    case 'k': {
                        // The pitch drops quickly from about 158 Hz towards 48 Hz, which makes the
                        // thump.
                        const float f = 48.0f + 110.0f * d1;
                        phase += f / kRate;
                        v = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase))) * d2 * 1.4f;
                        break;
                    }
                    case 's': {
                        phase += 190.0f / kRate;
                        // A 190 Hz body that dies sooner than the noise over it.
                        v = (0.5f * std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase))) * d1 +
                             rng.bi() * d2 * 0.8f);
                        break;
                    }
                    case 'h': v = rng.bi() * d1 * 0.45f; break;
                    case 'o': v = rng.bi() * d1 * 0.4f; break;
                    default: v = rng.bi() * d1 * 0.35f; break;
                }
                break;
            }
        }
        if (track.instrument == Instrument::Drums && (note.drum == 'h' || note.drum == 'o' || note.drum == 'c')) {
            // Hats and cymbals: what the low-pass takes away (a high-pass).
            lp += 0.5f * (v - lp);
            v -= lp;
        } else if (track.instrument != Instrument::Bell && track.instrument != Instrument::Drums) {
            // Moves part of the way to the new value on each sample: with a share of 0.35, a step
            // from 0 to 1 gives 0.35, then about 0.58. Bell, kick and snare skip both filters.
            lp += lp_k * (v - lp);
            v = lp;
        }
        float* o = &out[(start + i) * 2];
        // Adds to what is there, since notes overlap in the same buffer.
        o[0] += v * gl;
        o[1] += v * gr;
    }
}
