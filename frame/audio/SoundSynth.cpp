/*
 * Computes sound effects as float samples, one per frame, from oscillators, filtered noise and
 * envelopes. Small helpers make and shape buffers, and one function per kind of sound layers them
 * with add and usually sets the final level with scale_to_peak. A table ties names to those
 * functions, and the public calls look names up in it. Functions that need chance seed their own
 * Rng with a fixed number, so repeated calls give the same samples and sounds do not depend on the
 * order they are made in. Within a function the order of draws matters: an extra draw changes what
 * follows it.
 */
#include "frame/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kRate);
constexpr float kTwoPi = 6.28318530718f;

using Samples = std::vector<float>;

// Rounds rather than truncates, because a float such as 0.7f lies slightly under 0.7 and
// truncation could lose the last frame. The time must not be negative, as the result is unsigned.
std::size_t frames_of(float seconds) { return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * kRate)); }

// A small fast random source (xorshift), seeded per recipe.
struct Rng {
    std::uint32_t s;
    // Zero would stay zero through every shift and xor, so that seed is replaced by 1.
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 1u) {}
    std::uint32_t bits() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Keeps the upper 24 bits, as many as a float holds exactly, and divides by 2^24. The result
    // can be 0 but stays just below 1.
    float uni() { return static_cast<float>(bits() >> 8) / 16777216.0f; }  // 0..1
    float bi() { return uni() * 2.0f - 1.0f; }                               // -1..1
    float range(float a, float b) { return a + (b - a) * uni(); }
};

// A biquad filter (the usual cookbook forms), transposed direct form II.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    // Divides everything by a0 here, so run needs no division per sample. The new filter starts
    // with z1 and z2 at zero.
    static Biquad make(float b0, float b1, float b2, float a0, float a1, float a2) {
        Biquad f;
        f.b0 = b0 / a0;
        f.b1 = b1 / a0;
        f.b2 = b2 / a0;
        f.a1 = a1 / a0;
        f.a2 = a2 / a0;
        return f;
    }
    static Biquad lowpass(float hz, float q = 0.707f) {
        // The cap keeps the frequency below half the sample rate. At half the rate sin(w) reaches
        // zero and above it turns negative, which would make the filter unstable. The same cap
        // stands in the other two forms.
        const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
        return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
    }
    static Biquad highpass(float hz, float q = 0.707f) {
        const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
        return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
    }
    // This form has a gain of 1 at hz whatever q is. A higher q therefore lets less noise through
    // and comes out quieter, which callers make up for with their gains and the final scaling.
    static Biquad bandpass(float hz, float q) {
        const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
        return make(a, 0, -a, 1 + a, -2 * c, 1 - a);
    }
    float run(float x) {
        const float y = b0 * x + z1;
        // z1 takes the old z2, so it has to be updated before z2 is.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Samples noise(std::size_t n, Rng& rng) {
    Samples out(n);
    for (float& v : out) v = rng.bi();
    return out;
}

// Filters in place. A loop is filtered round: the filter first runs over the
// whole buffer, so that its state at the start is the one its end leaves.
void filter(Samples& x, Biquad f, bool loop = false) {
    // f is a copy, so the caller's filter stays as it was. The first pass throws its output away
    // and only leaves its z1 and z2 for the second.
    if (loop)
        for (float v : x) f.run(v);
    for (float& v : x) v = f.run(v);
}

// Brings the largest magnitude to exactly the wanted level, up or down: with a largest value of
// 1.6 and a peak of 0.8 every sample is halved. Silence is left as it is, since there is nothing
// to divide by.
void scale_to_peak(Samples& x, float peak) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    if (p <= 0) return;
    const float g = peak / p;
    for (float& v : x) v *= g;
}

// Adds `src` times `gain` at `at`; a loop wraps what runs past its end to its start.
void add(Samples& dst, const Samples& src, std::size_t at, float gain = 1.0f, bool wrap = false) {
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t j = at + i;
        // With a dst of 100 samples, at = 95 and a src of 10, samples 0 to 4 land on 95 to 99 and
        // samples 5 to 9 on 0 to 4 when wrapping; otherwise those last five are dropped. Wrapping
        // needs a dst that is not empty.
        if (j >= dst.size()) {
            if (!wrap) break;
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

// Quick fades at both ends so a one-shot starts and stops without a click.
void edges(Samples& x, float in_s = 0.002f, float out_s = 0.01f) {
    // The fades are cut to the buffer's length, so a very short sound cannot be indexed outside
    // its ends; where the two overlap, both factors apply.
    const std::size_t a = std::min(x.size(), frames_of(in_s)), b = std::min(x.size(), frames_of(out_s));
    // The factor starts at 0, so the first and last samples become exactly zero. A fade of 4
    // frames uses 0, 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < a; ++i) x[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (std::size_t i = 0; i < b; ++i) x[x.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

// A decaying sine: frequency `hz` gliding to `hz_end`, decay time constant `tau`.
Samples ping(float seconds, float hz, float tau, float hz_end = -1, float glide = 0.1f) {
    Samples out(frames_of(seconds));
    // The phase is summed frame by frame because the frequency changes on the way; multiplying the
    // current frequency by t would bend the pitch wrongly. It is a double, and only its fraction
    // goes to the sine, so precision holds in long sounds.
    double phase = 0;
    // A negative hz_end stands for no glide.
    if (hz_end < 0) hz_end = hz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The gap to hz_end shrinks to about 37% after glide seconds. From 140 to 80 Hz with a
        // glide of 0.02, the pitch is about 102 Hz after 20 ms.
        const float f = hz_end + (hz - hz_end) * std::exp(-t / glide);
        phase += f / kRate;
        out[i] = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase))) * std::exp(-t / tau);
    }
    return out;
}

// A noise burst through a band, decaying with `tau`.
Samples burst(float seconds, Biquad band, float tau, Rng& rng, float attack = 0.001f) {
    // Draws one number per frame from the caller's rng, so changing a burst's length also changes
    // whatever is drawn after it.
    Samples out = noise(frames_of(seconds), rng);
    filter(out, band);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The decay runs from t = 0 while the attack ramp is still rising. The ramp makes the
        // first sample 0, so the burst starts without a step.
        out[i] *= std::exp(-t / tau) * std::min(1.0f, t / attack);
    }
    return out;
}

// A bell: partials at the given ratios, each decaying a little faster than the one below.
Samples bell(float seconds, float hz, float tau, std::initializer_list<std::pair<float, float>> partials) {
    Samples out(frames_of(seconds), 0.0f);
    int k = 0;
    for (auto [ratio, level] : partials) {
        // The divisor grows with the position in the list, not with the ratio, so partials should
        // be listed from low to high. A tau of 0.18 gives 0.18, 0.12 and 0.09 for the first three.
        Samples p = ping(seconds, hz * ratio, tau / (1.0f + 0.5f * static_cast<float>(k++)));
        add(out, p, 0, level);
    }
    edges(out, 0.001f, 0.02f);
    return out;
}

// --- the engine ------------------------------------------------------------

// One second of a running diesel at 44 firings a second: a harmonic buzz, a
// knock on each firing (the firings a little uneven, repeating every four)
// and combustion noise pulsing with them. Everything repeats within the
// second, so the loop is seamless; sources pitch it with the revolutions.
Samples engine_loop(int harmonics, float knock, float grit, std::uint32_t seed) {
    // The seam depends on this number: 44 is whole, its half of 22 used for the sub tone is whole,
    // and it divides by four, so the uneven pattern runs exactly 11 times in the second.
    constexpr float f0 = 44.0f;
    Rng rng(seed);
    const std::size_t n = frames_of(1.0f);
    Samples out(n, 0.0f);
    // Harmonics are indexed from 1, so harmonics may be at most 23 and slot 0 goes unused. All 24
    // phases are drawn whatever the count, which keeps the noise drawn next the same for a given
    // seed.
    float phases[24];
    for (float& p : phases) p = rng.uni() * kTwoPi;
    const float uneven[4] = {1.0f, 0.82f, 0.93f, 0.76f};
    Samples gritty = noise(n, rng);
    filter(gritty, Biquad::bandpass(520.0f, 0.9f), true);
    // Each harmonic as a turning phasor: no sine per sample.
    float re[24], im[24], rot_re[24], rot_im[24], weight[24];
    for (int k = 1; k <= harmonics; ++k) {
        re[k] = std::cos(phases[k]);
        im[k] = std::sin(phases[k]);
        rot_re[k] = std::cos(kTwoPi * f0 * static_cast<float>(k) / kRate);
        rot_im[k] = std::sin(kTwoPi * f0 * static_cast<float>(k) / kRate);
        // Higher harmonics get weaker, a little more slowly than 1/k: the second has about 0.54
        // and the seventh about 0.17.
        weight[k] = 1.0f / std::pow(static_cast<float>(k), 0.9f);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float buzz = 0;
        for (int k = 1; k <= harmonics; ++k) {
            buzz += im[k] * weight[k];
            // Turns the phasor by one frame's angle as a complex multiplication. The new real part
            // waits in r because the imaginary part still needs the old one.
            const float r = re[k] * rot_re[k] - im[k] * rot_im[k];
            im[k] = re[k] * rot_im[k] + im[k] * rot_re[k];
            re[k] = r;
        }
        const float cycles = f0 * t;
        const int firing = static_cast<int>(cycles);
        // Splits time into the number of the firing and the position u within it, 0 to 1. At t =
        // 0.05 cycles is 2.2, so this is firing 2 at u = 0.2 with a strength of 0.93.
        const float u = cycles - static_cast<float>(firing);
        const float amp = uneven[firing % 4];
        // The sine makes two and a half turns per firing, so it is zero at both u = 0 and u = 1
        // and one knock meets the next without a jump.
        const float thump = amp * std::exp(-u * 7.0f) * std::sin(kTwoPi * u * 2.5f);
        const float sub = std::sin(kTwoPi * (f0 / 2.0f) * t);
        out[i] = 0.45f * buzz + knock * thump + 0.3f * sub + grit * gritty[i] * amp * std::exp(-u * 3.0f);
    }
    // More than 8 harmonics also opens the filter, so the load recipe with 14 sounds brighter than
    // the idle one with 7. The pass goes round the loop to keep the seam.
    filter(out, Biquad::lowpass(harmonics > 8 ? 1400.0f : 700.0f), true);
    scale_to_peak(out, 0.8f);
    return out;
}

Samples engine_start() {
    Rng rng(31);
    const std::size_t n = frames_of(1.6f);
    Samples out(n, 0.0f);
    Samples crank_noise = noise(n, rng);
    filter(crank_noise, Biquad::bandpass(900.0f, 1.2f));
    double motor = 0, firing = 0;
    // The same arguments as the engine_idle recipe, so the start runs out into the sound that loop
    // continues. Change the two together.
    const Samples idle = engine_loop(7, 0.8f, 0.3f, 11);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The starter: a whine rising with the motor and the engine turning over, "rrr-rrr".
        const float whine_hz = 380.0f + 260.0f * std::min(1.0f, t / 0.3f);
        motor += whine_hz / kRate;
        // Swings between 0 and 1, 7.5 times a second. It is squared where it scales the noise,
        // which narrows the pulses and deepens the gaps between them.
        const float turning = 0.5f + 0.5f * std::sin(kTwoPi * 7.5f * t);
        float crank = 0;
        if (t < 0.85f) {
            // Rises over the first 50 ms and falls over the last 100 ms before 0.85 s; at t = 0.8
            // the factor is 0.5.
            const float fade = std::min(1.0f, t / 0.05f) * (t > 0.75f ? (0.85f - t) / 0.1f : 1.0f);
            crank = fade * (0.25f * std::sin(kTwoPi * static_cast<float>(motor - std::floor(motor))) +
                            0.5f * turning * turning * crank_noise[i] * 3.0f);
        }
        // The engine catches, revving up past idle and settling back.
        float run = 0;
        // Starts 0.15 s before the starter is gone, so the two overlap and no gap is heard.
        if (t > 0.7f) {
            const float since = t - 0.7f;
            // The speed climbs to about 1.44 times idle at 0.08 s, then falls back towards 1.
            const float rev = 1.0f + 0.6f * std::exp(-since / 0.25f) * std::min(1.0f, since / 0.08f);
            // Counts seconds of the idle loop played. That loop is one second long, so the
            // fraction is the place in it, and a rev above 1 reads it faster and so at a higher
            // pitch.
            firing += rev / kRate;
            const auto at = static_cast<std::size_t>((firing - std::floor(firing)) * static_cast<double>(idle.size()));
            // The index is held to the last sample in case rounding takes it to the end.
            run = idle[std::min(at, idle.size() - 1)] * std::min(1.0f, since / 0.08f);
        }
        out[i] = crank + 0.8f * run;
    }
    scale_to_peak(out, 0.8f);
    edges(out, 0.005f, 0.05f);
    return out;
}

// --- impacts -----------------------------------------------------------------

// A crash of the given strength (0 light .. 1 heavy): a body thump, a burst of
// noise and the ring of bent metal, with loose bits rattling after a hard one.
Samples impact(float strength, float seconds, std::uint32_t seed) {
    Rng rng(seed);
    Samples out(frames_of(seconds), 0.0f);
    // A harder hit starts higher and lasts longer: strength 0.25 gives 130 Hz with a decay of 0.11
    // s, strength 1 gives 160 Hz with 0.2 s. Both fall towards 42 Hz.
    add(out, ping(seconds, 120.0f + 40 * strength, 0.08f + 0.12f * strength, 42.0f, 0.06f), 0, 1.0f);
    add(out, burst(seconds, Biquad::lowpass(1800.0f + 2500.0f * strength), 0.03f + 0.07f * strength, rng), 0,
        0.9f + 0.5f * strength);
    // The frequencies are not multiples of one another, so the ring sounds like metal and not like
    // a note. Each is shifted by up to 7% from the seed.
    const float ring[] = {431.0f, 697.0f, 1043.0f, 1588.0f, 2237.0f};
    for (int k = 0; k < 5; ++k)
        add(out, ping(seconds, ring[k] * rng.range(0.93f, 1.07f), 0.12f + 0.25f * strength * rng.uni()), 0,
            (0.08f + 0.16f * strength) / (1.0f + 0.3f * static_cast<float>(k)));
    // Truncated to a whole number: strengths 0.25, 0.6 and 1 give 3, 8 and 14 bits.
    const int bits = static_cast<int>(strength * 14);
    for (int b = 0; b < bits; ++b) {
        // The upper limit leaves at least 0.1 s before the end, enough for a whole 0.05 s rattle.
        // Harder hits scatter their bits later, up to 0.7 s at full strength.
        const float at = rng.range(0.04f, std::min(seconds - 0.1f, 0.2f + 0.5f * strength));
        add(out, burst(0.05f, Biquad::bandpass(rng.range(1500, 4500), 3.0f), 0.006f, rng), frames_of(at),
            rng.range(0.2f, 0.5f));
    }
    edges(out, 0.0005f, 0.05f);
    // Scaling to one fixed peak would make light and heavy hits equally loud, so the peak follows
    // the strength: 0.6 at 0.25 and 0.9 at 1.
    scale_to_peak(out, 0.5f + 0.4f * strength);
    return out;
}

// --- loops of noise ------------------------------------------------------

// Swells that repeat exactly within the loop (whole numbers of periods).
float swell(float t, float length, std::initializer_list<std::pair<int, float>> parts) {
    // Each part moves between 0 and its depth and is 0 at both ends of the loop. The sum can reach
    // at most the depths added together.
    float v = 0;
    for (auto [periods, depth] : parts) v += depth * 0.5f * (1.0f - std::cos(kTwoPi * static_cast<float>(periods) * t / length));
    return v;
}

Samples wind() {
    Rng rng(41);
    const float len = 4.0f;
    Samples out = noise(frames_of(len), rng);
    filter(out, Biquad::bandpass(420.0f, 0.6f), true);
    Samples whistle = noise(out.size(), rng);
    filter(whistle, Biquad::bandpass(1250.0f, 6.0f), true);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The air keeps at least half its level between gusts. The whistle swells once per loop,
        // loudest at 2 s, and is silent at the seam.
        out[i] = out[i] * (0.5f + swell(t, len, {{2, 0.4f}, {3, 0.25f}})) + whistle[i] * 0.6f * swell(t, len, {{1, 1.0f}});
    }
    scale_to_peak(out, 0.7f);
    return out;
}

Samples rain() {
    Rng rng(51);
    const float len = 6.0f;
    const std::size_t n = frames_of(len);
    Samples hiss = noise(n, rng);
    filter(hiss, Biquad::highpass(2200.0f), true);
    filter(hiss, Biquad::lowpass(7500.0f), true);
    Samples rumble = noise(n, rng);
    filter(rumble, Biquad::lowpass(380.0f), true);
    Samples out(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) out[i] = 0.35f * hiss[i] + 0.5f * rumble[i];
    // Drops on the roofs and the road, a few hundred a second: clicks that
    // ring through three narrow bands.
    Samples clicks(n, 0.0f);
    // 6 s at 260 a second makes 1560 drops.
    const int drops = static_cast<int>(len * 260);
    // Adds rather than assigns, so two drops that fall on the same frame both count.
    for (int d = 0; d < drops; ++d) clicks[static_cast<std::size_t>(rng.uni() * static_cast<float>(n - 1))] += rng.range(0.2f, 1.0f);
    const float bands[] = {2100.0f, 3300.0f, 4700.0f};
    for (float hz : bands) {
        // The filter works in place, so each band needs its own copy of the untouched clicks.
        Samples ring = clicks;
        filter(ring, Biquad::bandpass(hz, 6.0f), true);
        for (std::size_t i = 0; i < n; ++i) out[i] += 0.6f * ring[i];
    }
    scale_to_peak(out, 0.6f);
    return out;
}

Samples ocean() {
    Rng rng(61);
    const float len = 12.0f;
    Samples out = noise(frames_of(len), rng);
    filter(out, Biquad::lowpass(700.0f), true);
    Samples foam = noise(out.size(), rng);
    filter(foam, Biquad::bandpass(2800.0f, 0.8f), true);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The depths sum to 1, so wave stays between 0 and 1. Swells every 4 s and every 6 s only
        // line up again after the full 12 s, which hides the repetition.
        const float wave = swell(t, len, {{3, 0.7f}, {2, 0.3f}});
        // Foam follows the square of the wave and so gathers near the crests: at half height it
        // has a quarter of its full share. The low bed never drops below 0.25.
        out[i] = out[i] * (0.25f + wave) + foam[i] * 0.3f * wave * wave;
    }
    scale_to_peak(out, 0.55f);
    return out;
}

// Brake friction while the pedal is down: a dull rub with a faint edge.
Samples brake_rub() {
    Rng rng(71);
    const float len = 2.5f;
    Samples out = noise(frames_of(len), rng);
    filter(out, Biquad::bandpass(260.0f, 0.8f), true);
    Samples edge = noise(out.size(), rng);
    filter(edge, Biquad::bandpass(1900.0f, 8.0f), true);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The edge moves between 0.3 and 0.6, once every half second, and comes back to 0.3 at the
        // seam.
        out[i] = out[i] + edge[i] * (0.3f + 0.3f * swell(t, len, {{5, 1.0f}}));
    }
    scale_to_peak(out, 0.6f);
    return out;
}

// Tyres: asphalt squeals (narrow bands of noise), grass rustles, sand crunches.
Samples skid(int surface) {
    Rng rng(81 + static_cast<std::uint32_t>(surface));
    const float len = 1.5f;
    const std::size_t n = frames_of(len);
    Samples out(n, 0.0f);
    // 0 is asphalt and 1 is grass; any other value takes the sand settings below.
    if (surface == 0) {
        Samples a = noise(n, rng), b = noise(n, rng);
        // A q this high leaves such a thin band of noise that it is heard almost as a wavering
        // tone.
        filter(a, Biquad::bandpass(1150.0f, 30.0f), true);
        filter(b, Biquad::bandpass(2320.0f, 25.0f), true);
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            out[i] = a[i] * (0.8f + swell(t, len, {{3, 0.4f}})) + 0.5f * b[i];
        }
    } else {
        Samples bed = noise(n, rng);
        filter(bed, surface == 1 ? Biquad::bandpass(1800.0f, 0.7f) : Biquad::bandpass(900.0f, 0.9f), true);
        for (std::size_t i = 0; i < n; ++i) out[i] = 0.5f * bed[i];
        // Grass gets fewer grains with a longer decay, sand more than twice as many very short
        // ones.
        const int grains = surface == 1 ? 90 : 220;
        for (int g = 0; g < grains; ++g) {
            Samples grain = burst(0.03f, Biquad::bandpass(rng.range(surface == 1 ? 2000.0f : 700.0f, 4000.0f), 2.0f),
                                  surface == 1 ? 0.008f : 0.003f, rng);
            // A grain may start close to the end; wrapping carries its tail to the start, so the
            // loop has no cut there.
            add(out, grain, static_cast<std::size_t>(rng.uni() * static_cast<float>(n)), rng.range(0.4f, 1.0f), true);
        }
    }
    scale_to_peak(out, 0.6f);
    return out;
}

// --- voices (formant babble, no words) ----------------------------------

struct Vowel {
    // Centres in Hz of the two bands that voice passes its source through.
    float f1, f2;
};
constexpr Vowel kVowels[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}, {660, 1700}};

// One voice speaking syllables: each (start, length, vowel, pitch from, pitch to).
struct Syllable {
    // Both in seconds, at counted from the start of the buffer. Syllables may overlap, since voice
    // adds them together.
    float at, length;
    int vowel;
    float hz_from, hz_to;
};

Samples voice(float seconds, const std::vector<Syllable>& syllables, float breath, std::uint32_t seed,
              bool loop = false) {
    Rng rng(seed);
    const std::size_t n = frames_of(seconds);
    Samples out(n, 0.0f);
    for (const Syllable& s : syllables) {
        const std::size_t len = frames_of(s.length);
        Samples src(len);
        // A random starting phase keeps syllables from all beginning at the same point of the
        // wave.
        double phase = rng.uni();
        for (std::size_t i = 0; i < len; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(len);
            const float hz = s.hz_from + (s.hz_to - s.hz_from) * u;
            const float vib = 1.0f + 0.012f * std::sin(kTwoPi * 5.5f * static_cast<float>(i) / kRate);
            phase += hz * vib / kRate;
            // A sawtooth from -1 to 1. It holds every harmonic of the pitch, which gives the vowel
            // bands something to pick out.
            const float saw = 2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f;
            // A half sine over the syllable, zero at its start and practically zero at its end,
            // with the first eighth held back for a softer onset.
            const float env = std::sin(3.14159f * u) * std::min(1.0f, u * 8.0f);
            src[i] = (saw + breath * rng.bi()) * env;
        }
        // The modulo keeps the index inside the table for any number given.
        const Vowel v = kVowels[static_cast<std::size_t>(s.vowel) % std::size(kVowels)];
        Samples f1 = src, f2 = src;
        filter(f1, Biquad::bandpass(v.f1, 5.0f));
        filter(f2, Biquad::bandpass(v.f2, 8.0f));
        Samples mixed(len);
        for (std::size_t i = 0; i < len; ++i) mixed[i] = f1[i] + 0.6f * f2[i];
        // With loop set, a syllable that runs past the end continues at the start; otherwise the
        // rest is cut. The level is left as it comes, for the caller to scale.
        add(out, mixed, frames_of(s.at), 1.0f, loop);
    }
    return out;
}

// A crowd murmuring: a few voices, each saying short syllables with pauses.
Samples chatter() {
    Rng rng(91);
    const float len = 8.0f;
    Samples out(frames_of(len), 0.0f);
    for (int v = 0; v < 5; ++v) {
        std::vector<Syllable> said;
        const float base = rng.range(105.0f, 250.0f);
        float t = rng.range(0.0f, 0.6f);
        // Only the start has to lie within the loop. The last syllable may run over the end, which
        // is why voice is called with loop set.
        while (t < len) {
            const float l = rng.range(0.1f, 0.24f);
            const float p = base * rng.range(0.9f, 1.15f);
            said.push_back({t, l, static_cast<int>(rng.bits() % 6), p, p * rng.range(0.85f, 1.1f)});
            // About one gap in four is a pause of 0.4 to 1.2 s; the others are the short breaks
            // between syllables.
            t += l + (rng.uni() < 0.25f ? rng.range(0.4f, 1.2f) : rng.range(0.02f, 0.08f));
        }
        // Each voice has its own seed, so their breath noise and phases differ, and its own level,
        // as if some stood further away.
        add(out, voice(len, said, 0.15f, 100 + static_cast<std::uint32_t>(v), true), 0, rng.range(0.6f, 1.0f));
    }
    scale_to_peak(out, 0.45f);
    return out;
}

// Makes one-shots: the voice is not wrapped, both ends are faded, and the scaling comes last so
// the peak is exact.
Samples words(float seconds, std::vector<Syllable> syllables, float peak, std::uint32_t seed) {
    Samples out = voice(seconds, syllables, 0.08f, seed);
    edges(out);
    scale_to_peak(out, peak);
    return out;
}

Samples scream() {
    Rng rng(93);
    const float len = 1.2f;
    const std::size_t n = frames_of(len);
    Samples src(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / len;
        // The pitch climbs from 420 to 800 Hz at about 0.43 s, is back at 420 by about 0.86 s and
        // stays there, because the sine's argument is capped. The second factor is a 3% vibrato at
        // 7 Hz.
        const float hz = (420.0f + 380.0f * std::sin(3.14159f * std::min(1.0f, u * 1.4f))) *
                         (1.0f + 0.03f * std::sin(kTwoPi * 7.0f * t));
        phase += hz / kRate;
        const float saw = 2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f;
        // Full level is reached after 40 ms, and the last 0.3 s fade to nothing.
        const float env = std::min(1.0f, t / 0.04f) * std::min(1.0f, (len - t) / 0.3f);
        src[i] = (saw + 0.35f * rng.bi()) * env;
    }
    Samples f1 = src, f2 = src, f3 = src;
    filter(f1, Biquad::bandpass(850.0f, 4.0f));
    filter(f2, Biquad::bandpass(1250.0f, 5.0f));
    filter(f3, Biquad::bandpass(2900.0f, 6.0f));
    Samples out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = f1[i] + 0.8f * f2[i] + 0.4f * f3[i];
    edges(out);
    scale_to_peak(out, 0.75f);
    return out;
}

// --- the bus -------------------------------------------------------------

Samples horn() {
    const float len = 1.0f;
    const std::size_t n = frames_of(len);
    Samples out(n, 0.0f);
    // The outer two are 1.9 Hz apart, so they beat against each other about twice a second.
    const float notes[] = {311.1f, 370.0f, 313.0f};
    for (float hz : notes) {
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            phase += hz / kRate;
            out[i] += 2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f;
        }
    }
    filter(out, Biquad::lowpass(1800.0f, 1.2f));
    filter(out, Biquad::highpass(180.0f));
    // The envelope comes after the filters, so it also covers the moment in which they settle from
    // their zero state.
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] *= std::min(1.0f, t / 0.025f) * std::min(1.0f, (len - t) / 0.08f);
    }
    scale_to_peak(out, 0.7f);
    return out;
}

// The doors' air: a hiss, the leaves sliding and the clunk as they stop.
Samples door() {
    Rng rng(101);
    const float len = 1.1f;
    Samples out(frames_of(len), 0.0f);
    Samples hiss = burst(len, Biquad::bandpass(3600.0f, 0.8f), 0.35f, rng, 0.02f);
    add(out, hiss, 0, 0.8f);
    // Starts at 0.2 s and lasts 0.6 s, so it ends just as the clunk begins at 0.8 s. Move the
    // three start times together.
    Samples slide = burst(0.6f, Biquad::lowpass(240.0f), 0.3f, rng, 0.1f);
    add(out, slide, frames_of(0.2f), 1.2f);
    add(out, ping(0.25f, 95.0f, 0.05f, 60.0f, 0.03f), frames_of(0.8f), 0.9f);
    add(out, burst(0.1f, Biquad::bandpass(800.0f, 1.5f), 0.012f, rng), frames_of(0.8f), 0.8f);
    edges(out, 0.005f, 0.05f);
    scale_to_peak(out, 0.6f);
    return out;
}

Samples brake_squeal() {
    Rng rng(111);
    const float len = 1.2f;
    const std::size_t n = frames_of(len);
    Samples out(n, 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = 2150.0f + 18.0f * std::sin(kTwoPi * 6.0f * t);
        phase += hz / kRate;
        const float p = kTwoPi * static_cast<float>(phase - std::floor(phase));
        // Fades from 0.6 s to 0.85 s. Without the lower bound the factor would turn negative after
        // that and the tone would come back, growing, until 1.2 s.
        const float env = std::min(1.0f, t / 0.06f) * std::max(0.0f, std::min(1.0f, (0.85f - t) / 0.25f));
        out[i] = (std::sin(p) + 0.25f * std::sin(2 * p)) * env * 0.5f;
    }
    // The air release enters at 0.78 s, under the last 70 ms of the tone.
    add(out, burst(0.4f, Biquad::highpass(2500.0f), 0.12f, rng, 0.01f), frames_of(0.78f), 0.6f);
    edges(out);
    scale_to_peak(out, 0.55f);
    return out;
}

Samples gear_shift(int which) {
    Rng rng(121 + static_cast<std::uint32_t>(which));
    // Only 1 is told apart; any other value gives the longer variant. These lengths must agree
    // with the seconds in the recipe table.
    const float len = which == 1 ? 0.4f : 0.5f;
    Samples out(frames_of(len), 0.0f);
    add(out, burst(len, Biquad::bandpass(600.0f, 1.5f), 0.02f, rng), 0, 1.0f);
    add(out, ping(len, 140.0f, 0.04f, 80.0f, 0.02f), 0, 0.8f);
    // The second clack, 0.12 or 0.18 s after the first. Its burst is as long as the whole buffer,
    // so add drops the part beyond the end.
    add(out, burst(len, Biquad::bandpass(1400.0f, 2.0f), 0.015f, rng), frames_of(which == 1 ? 0.12f : 0.18f), 0.7f);
    edges(out);
    scale_to_peak(out, 0.45f);
    return out;
}

// The indicator relay, tick and tock half a blink apart; loops at the blink.
Samples indicator() {
    // Twice the 0.496 s at which the tock is placed, so the spacing stays even from one round of
    // the loop to the next.
    Samples out(frames_of(0.992f), 0.0f);
    Samples tick(frames_of(0.03f)), tock(frames_of(0.03f));
    for (std::size_t i = 0; i < tick.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The high partial dies twice as fast as the low one, which leaves a small body after the
        // click. Both start at zero, so no fade is needed.
        tick[i] = std::sin(kTwoPi * 3100 * t) * std::exp(-t / 0.004f) + 0.6f * std::sin(kTwoPi * 1350 * t) * std::exp(-t / 0.008f);
        tock[i] = std::sin(kTwoPi * 2500 * t) * std::exp(-t / 0.004f) + 0.6f * std::sin(kTwoPi * 1050 * t) * std::exp(-t / 0.009f);
    }
    add(out, tick, 0);
    add(out, tock, frames_of(0.496f));
    scale_to_peak(out, 0.5f);
    return out;
}

Samples reverse_beep() {
    Samples out(frames_of(0.4f), 0.0f);
    // Only the first 0.2 s are filled. The silent other half is the pause between beeps when the
    // sound repeats.
    for (std::size_t i = 0; i < frames_of(0.2f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float s = std::sin(kTwoPi * 1000.0f * t);
        out[i] = (s + 0.2f * std::sin(kTwoPi * 3000.0f * t)) * std::min(1.0f, t / 0.005f) *
                 std::min(1.0f, (0.2f - t) / 0.005f);
    }
    scale_to_peak(out, 0.45f);
    return out;
}

Samples steps(bool on, int which) {
    // The multiplier and offset keep the seeds of the six recipes apart: 138, 145 and 152 for
    // stepping on, 141, 148 and 155 for stepping off.
    Rng rng(131 + static_cast<std::uint32_t>(which) * 7 + (on ? 0u : 3u));
    const float len = 1.5f;
    Samples out(frames_of(len), 0.0f);
    const float gap = 0.38f + 0.05f * static_cast<float>(which);
    for (int s = 0; s < 3; ++s) {
        // The gaps are 0.43, 0.48 and 0.53 s for variants 1 to 3. Even the latest third step, at
        // 1.17 s, leaves room for its 0.2 s thump.
        const float at = 0.08f + gap * static_cast<float>(s) + rng.range(-0.03f, 0.03f);
        // Stepping on grows louder, 0.7, 0.85, 1.0; stepping off runs the same levels the other
        // way.
        const float level = on ? 0.7f + 0.15f * static_cast<float>(s) : 1.0f - 0.15f * static_cast<float>(s);
        add(out, ping(0.2f, rng.range(85, 110), 0.035f, 60.0f, 0.02f), frames_of(at), level);
        add(out, burst(0.1f, Biquad::bandpass(rng.range(600, 900), 1.5f), 0.015f, rng), frames_of(at), level * 0.7f);
        add(out, ping(0.2f, rng.range(1100, 1400), 0.05f), frames_of(at), level * 0.12f);
    }
    edges(out);
    scale_to_peak(out, 0.5f);
    return out;
}

Samples latch() {
    Rng rng(141);
    Samples out = bell(0.6f, 410.0f, 0.18f, {{1.0f, 0.6f}, {2.49f, 0.5f}, {4.22f, 0.35f}});
    add(out, burst(0.08f, Biquad::bandpass(1200.0f, 1.2f), 0.01f, rng), 0, 1.0f);
    // A low thud 70 ms after the strike, as a second, softer contact.
    add(out, ping(0.2f, 90.0f, 0.04f), frames_of(0.07f), 0.7f);
    scale_to_peak(out, 0.55f);
    return out;
}

// --- menus and rewards ------------------------------------------------------

Samples click() {
    Samples out = ping(0.06f, 1900.0f, 0.01f, 800.0f, 0.015f);
    edges(out, 0.0005f, 0.01f);
    scale_to_peak(out, 0.4f);
    return out;
}

Samples menu_click() {
    Samples out(frames_of(0.12f), 0.0f);
    add(out, ping(0.06f, 660.0f, 0.02f), 0, 0.8f);
    // A fifth above the first note, 3 to 2, starting while that one still rings and ending at
    // 0.105 s, inside the buffer.
    add(out, ping(0.07f, 990.0f, 0.025f), frames_of(0.035f), 0.8f);
    edges(out, 0.001f, 0.01f);
    scale_to_peak(out, 0.4f);
    return out;
}

// Notes one after the other as bells: (start, frequency).
Samples chimes(float seconds, std::initializer_list<std::pair<float, float>> notes, float tau, float peak) {
    Samples out(frames_of(seconds), 0.0f);
    for (auto [at, hz] : notes) {
        // Each bell lasts from its own start to the end of the buffer, so earlier notes ring on
        // under later ones.
        const float left = seconds - at;
        // Skips notes too close to the end to be heard, and those past it, whose negative length
        // frames_of could not take.
        if (left <= 0.01f) continue;
        add(out, bell(left, hz, tau, {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.01f, 0.15f}, {4.2f, 0.08f}}), frames_of(at));
    }
    edges(out, 0.001f, 0.03f);
    scale_to_peak(out, peak);
    return out;
}

Samples whoosh(float seconds, float from_hz, float to_hz, std::uint32_t seed) {
    Rng rng(seed);
    Samples out(frames_of(seconds));
    Biquad f = Biquad::bandpass(from_hz, 2.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(out.size());
        // Recomputing the band costs a sine, a cosine and a power, so it is done once per 64
        // frames, close enough together to sound like a smooth sweep.
        if (i % 64 == 0) {
            // Moves by equal ratios, as pitch is heard: from 300 to 3000 Hz it is at about 949 Hz
            // halfway. Both ends must be above zero.
            const Biquad g = Biquad::bandpass(from_hz * std::pow(to_hz / from_hz, u), 2.0f);
            // Copies the coefficients alone. Assigning the whole filter would also reset z1 and z2
            // and put a click at each step.
            f.b0 = g.b0, f.b1 = g.b1, f.b2 = g.b2, f.a1 = g.a1, f.a2 = g.a2;
        }
        out[i] = f.run(rng.bi()) * std::sin(3.14159f * u);
    }
    return out;
}

Samples spray() {
    Rng rng(151);
    const float len = 0.5f;
    Samples out = noise(frames_of(len), rng);
    filter(out, Biquad::highpass(3000.0f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A 40 ms rise and a 120 ms fall, with a steady hiss between them.
        out[i] *= std::min(1.0f, t / 0.04f) * std::min(1.0f, (len - t) / 0.12f);
    }
    scale_to_peak(out, 0.35f);
    return out;
}

Samples ratchet() {
    Rng rng(161);
    Samples out(frames_of(0.45f), 0.0f);
    // Six teeth 40 ms apart, the last at 0.2 s, before the clunk at 0.27 s.
    for (int k = 0; k < 6; ++k)
        add(out, burst(0.03f, Biquad::bandpass(2600.0f, 3.0f), 0.004f, rng), frames_of(0.04f * static_cast<float>(k)), 0.8f);
    add(out, ping(0.15f, 180.0f, 0.03f, 110.0f, 0.02f), frames_of(0.27f), 1.0f);
    edges(out);
    scale_to_peak(out, 0.45f);
    return out;
}

Samples power_up() {
    Samples out(frames_of(0.8f), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < frames_of(0.45f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Rises two octaves by equal ratios: 220 Hz at the start, 440 halfway and 880 at 0.45 s.
        phase += (220.0f * std::pow(4.0f, t / 0.45f)) / kRate;
        const float sq = (phase - std::floor(phase)) < 0.5 ? 1.0f : -1.0f;
        out[i] = 0.3f * sq * std::min(1.0f, t / 0.02f) * (1.0f - 0.5f * t / 0.45f);
    }
    // Softens the square wave's edges before the chime is added, so the chime keeps its full
    // brightness.
    filter(out, Biquad::lowpass(3000.0f));
    add(out, chimes(0.4f, {{0.0f, 1760.0f}}, 0.15f, 0.6f), frames_of(0.4f));
    edges(out);
    scale_to_peak(out, 0.5f);
    return out;
}

// The garage: mains hum, a fan's air and now and then a distant tool.
Samples garage_hum() {
    Rng rng(171);
    const float len = 8.0f;
    const std::size_t n = frames_of(len);
    Samples out = noise(n, rng);
    filter(out, Biquad::lowpass(500.0f), true);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // 50, 100 and 150 Hz all make whole numbers of cycles in 8 s, so the hum meets itself at
        // the seam.
        out[i] = 0.4f * out[i] + 0.2f * std::sin(kTwoPi * 50 * t) + 0.12f * std::sin(kTwoPi * 100 * t) +
                 0.05f * std::sin(kTwoPi * 150 * t);
    }
    // Uneven on purpose of the loop: counted across the seam the gaps are 2.6, 2.3 and 3.1 s, so
    // no steady beat appears.
    const float clanks[] = {1.3f, 3.9f, 6.2f};
    for (float at : clanks)
        add(out, bell(0.8f, rng.range(300, 600), 0.2f, {{1.0f, 0.5f}, {2.7f, 0.3f}, {5.1f, 0.1f}}), frames_of(at), 0.35f,
            true);
    scale_to_peak(out, 0.4f);
    return out;
}

struct Recipe {
    const char* name;
    // Written by hand and returned by SoundSynth::length without making the sound, so it must be
    // changed along with the function's own length.
    float seconds;  // the length of what it makes
    std::function<Samples()> make;
};

const std::vector<Recipe>& all_recipes() {
    // Built on the first call and kept from then on. Names are compared in this order and the
    // first match wins, so each must be unique.
    static const std::vector<Recipe> recipes = {
        {"engine_load", 1.0f, [] { return engine_loop(14, 1.0f, 0.5f, 7); }},
        {"engine_idle", 1.0f, [] { return engine_loop(7, 0.8f, 0.3f, 11); }},
        {"engine_start", 1.6f, engine_start},
        {"gear_shift_1", 0.4f, [] { return gear_shift(1); }},
        {"gear_shift_2", 0.5f, [] { return gear_shift(2); }},
        {"impact_light", 0.9f, [] { return impact(0.25f, 0.9f, 201); }},
        {"impact_medium", 1.1f, [] { return impact(0.6f, 1.1f, 202); }},
        {"impact_heavy", 1.3f, [] { return impact(1.0f, 1.3f, 203); }},
        {"wind", 4.0f, wind},
        {"brake_rub", 2.5f, brake_rub},
        {"brake_squeal", 1.2f, brake_squeal},
        {"skid_asphalt", 1.5f, [] { return skid(0); }},
        {"skid_grass", 1.5f, [] { return skid(1); }},
        {"skid_sand", 1.5f, [] { return skid(2); }},
        {"indicator", 0.992f, indicator},
        {"reverse_beep", 0.4f, reverse_beep},
        {"horn", 1.0f, horn},
        {"door", 1.1f, door},
        {"latch", 0.6f, latch},
        {"step_on_1", 1.5f, [] { return steps(true, 1); }},
        {"step_on_2", 1.5f, [] { return steps(true, 2); }},
        {"step_on_3", 1.5f, [] { return steps(true, 3); }},
        {"step_off_1", 1.5f, [] { return steps(false, 1); }},
        {"step_off_2", 1.5f, [] { return steps(false, 2); }},
        {"step_off_3", 1.5f, [] { return steps(false, 3); }},
        {"chatter", 8.0f, chatter},
        {"hello_1", 0.8f, [] { return words(0.8f, {{0.02f, 0.22f, 1, 210, 250}, {0.27f, 0.4f, 3, 260, 190}}, 0.5f, 301); }},
        {"hello_2", 0.8f, [] { return words(0.8f, {{0.02f, 0.2f, 1, 120, 140}, {0.25f, 0.4f, 3, 150, 105}}, 0.5f, 302); }},
        {"bye_1", 0.8f, [] { return words(0.8f, {{0.02f, 0.3f, 5, 230, 260}, {0.38f, 0.35f, 5, 250, 180}}, 0.5f, 303); }},
        {"bye_2", 0.8f, [] { return words(0.8f, {{0.02f, 0.3f, 0, 130, 150}, {0.38f, 0.35f, 2, 140, 100}}, 0.5f, 304); }},
        {"driver_bye", 1.0f,
         [] { return words(1.0f, {{0.02f, 0.2f, 4, 105, 115}, {0.26f, 0.18f, 3, 115, 110}, {0.5f, 0.42f, 5, 120, 85}}, 0.55f, 305); }},
        {"scream", 1.2f, scream},
        {"rain", 6.0f, rain},
        {"ocean", 12.0f, ocean},
        {"garage_hum", 8.0f, garage_hum},
        {"click", 0.06f, click},
        {"menu_click", 0.12f, menu_click},
        {"coin", 0.7f, [] { return chimes(0.7f, {{0.0f, 987.8f}, {0.08f, 1318.5f}}, 0.18f, 0.5f); }},
        {"reward", 0.9f, [] { return chimes(0.9f, {{0.0f, 1046.5f}, {0.06f, 1318.5f}, {0.12f, 1568.0f}, {0.18f, 2093.0f}}, 0.2f, 0.5f); }},
        {"checkpoint", 0.6f, [] { return chimes(0.6f, {{0.0f, 1568.0f}, {0.07f, 2093.0f}}, 0.15f, 0.5f); }},
        {"gift_open", 0.6f,
         [] {
             Samples s = whoosh(0.6f, 300.0f, 3000.0f, 181);
             // The whoosh is loudest at its middle, 0.3 s, which is where the chime comes in.
             // whoosh does not scale its output, so the sum is scaled below.
             add(s, chimes(0.3f, {{0.0f, 2637.0f}}, 0.08f, 0.5f), frames_of(0.3f));
             scale_to_peak(s, 0.45f);
             return s;
         }},
        {"gift_get", 1.0f, [] { return chimes(1.0f, {{0.0f, 784.0f}, {0.08f, 988.0f}, {0.16f, 1175.0f}, {0.24f, 1568.0f}, {0.32f, 1976.0f}}, 0.25f, 0.5f); }},
        {"spray", 0.5f, spray},
        {"ratchet", 0.45f, ratchet},
        {"power_up", 0.8f, power_up},
    };
    return recipes;
}

} // namespace

// out is emptied first, so an unknown name returns false and leaves it empty. Nothing is cached:
// each call computes the sound afresh, which is worth avoiding at the moment of playing.
bool SoundSynth::make(std::string_view recipe, std::vector<float>& out) {
    out.clear();
    for (const Recipe& r : all_recipes())
        if (recipe == r.name) {
            out = r.make();
            return true;
        }
    return false;
}

// An unknown name gives 0, which no entry in the table has as its length.
float SoundSynth::length(std::string_view recipe) {
    for (const Recipe& r : all_recipes())
        if (recipe == r.name) return r.seconds;
    return 0.0f;
}

// Returns copies of the names in table order, each accepted by make and length.
std::vector<std::string> SoundSynth::recipes() {
    std::vector<std::string> names;
    for (const Recipe& r : all_recipes()) names.emplace_back(r.name);
    return names;
}
