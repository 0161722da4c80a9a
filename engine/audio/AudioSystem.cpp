/*
 * Builds each frame's stereo mix and hands it to the output. At the start of a frame step_sources
 * clears a buffer sized by the unscaled time and advances the tracked sources, which call back
 * into mix and mix_clip to add their sound. finish_mix then limits the sum, updates the run's
 * levels and writes it out. Fractions of a frame and the limiter's gain carry over from one frame
 * to the next, so the sound joins up across them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"

namespace engine {

// The hook captures this, so the system has to stay alive for as long as the engine runs its
// hooks.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::BeginFrame, [this] { step_sources(); });
}

AudioSystem& AudioSystem::current() { return Engine::current().service<AudioSystem>(); }

void AudioSystem::set_listener_volume(float v) { listener_volume_ = math::clamp01(v); }

// Duplicates are not checked for here; AudioSource::track holds them back with its own flag.
void AudioSystem::track(AudioSource* source) { tracked_.emplace_back(source); }

AudioListener* AudioSystem::listener() const { return listener_.get(); }
void AudioSystem::set_listener(AudioListener* listener) { listener_ = listener; }

void AudioSystem::spatial_gains(const Vector3& position, float spatial_blend, float min_distance, float max_distance,
                                float& left, float& right) const {
    left = right = 1.0f;
    const float blend = math::clamp01(spatial_blend);
    AudioListener* ear = listener_.get();
    if (!(blend > 0) || !ear || !ear->transform()) return;
    Transform* t = ear->transform();
    const Vector3 offset = position - t->position();
    const float d = math::magnitude(offset);
    // The floor of 0.01 and far being at least near keep the divisions below away from zero.
    const float near = std::max(0.01f, min_distance);
    const float far = std::max(near, max_distance);
    // With a minimum distance of 1, a sound 4 away has level 0.25. With a far distance of 500, one
    // at 475 is halfway through the fade and gets half of 1/475.
    float level = d <= near ? 1.0f : near / d;
    // Past the far distance the sound is gone; it fades over the last tenth.
    if (d >= far) level = 0;
    else if (d > far * 0.9f) level *= (far - d) / (far * 0.1f);
    // Equal-power pan by the side the sound is on (none while it is at the ear).
    const float side = d > 1e-4f ? std::clamp(glm::dot(offset / d, t->right()), -1.0f, 1.0f) : 0.0f;
    // Side -1 to 1 maps to an angle from 0 to a quarter turn. Straight ahead gives cosine and sine
    // of about 0.707, which the root of 2 brings back to 1, so a centred sound is not turned down;
    // fully right gives 0 and about 1.414.
    const float angle = (side + 1.0f) * 0.25f * static_cast<float>(M_PI);
    const float pan_l = std::cos(angle) * static_cast<float>(M_SQRT2);
    const float pan_r = std::sin(angle) * static_cast<float>(M_SQRT2);
    // The flat part passes at full level on both sides. At blend 0.5, fully right and near, the
    // gains are 0.5 and about 1.207.
    left = (1.0f - blend) + blend * level * pan_l;
    right = (1.0f - blend) + blend * level * pan_r;
}

void AudioSystem::meter(const std::string& label, const MixLevel& level) {
    if (label.empty() || level.frames <= 0) return;
    meters_[label].add(level);
}

std::vector<std::string> AudioSystem::level_report() const {
    std::vector<std::string> lines;
    // The map is ordered, so labels come out sorted and reports from different runs line up.
    for (const auto& [label, level] : meters_)
        lines.push_back("sound " + label + " played peak " + text::fixed(level.peak, 3) + " rms " +
                        text::fixed(level.rms(), 3));
    lines.push_back("sound mix peak " + text::fixed(run_peak_raw_, 3) + " limited " + text::fixed(run_peak_, 3));
    return lines;
}

AudioManager* AudioSystem::manager() const { return manager_.get(); }
void AudioSystem::set_manager(AudioManager* manager) { manager_ = manager; }

void AudioSystem::step_sources() {
    // Reset before the pause check, so a paused listener reads as a peak of 0. While paused
    // nothing is written to the output either.
    mix_peak_ = 0;
    if (listener_paused_) return;
    double dt = engine_.time().unscaled_delta_time();
    // This frame's mix: as many stereo frames as its time holds.
    mix_carry_ += std::max(0.0, dt) * AudioOutput::kRate;
    // Only whole frames are mixed and the rest is carried: 0.0167 s is 801.6 frames, so 801 now
    // and 0.6 towards the next frame. Without the carry the mix would slowly fall behind the
    // clock.
    const auto frames = static_cast<std::size_t>(mix_carry_);
    mix_carry_ -= static_cast<double>(frames);
    mix_.assign(frames * AudioOutput::kChannels, 0.0f);
    if (!tracked_.empty()) {
        // Indexed: a source that stops may make another play (the playlist moves on).
        std::vector<Ref<AudioSource>> list = std::move(tracked_);
        // A moved-from vector has no guaranteed contents, so it is cleared before survivors and
        // newly started sources are added. Sources added during the loop are first stepped next
        // frame.
        tracked_.clear();
        for (auto& ref : list) {
            AudioSource* s = ref.get();
            // An entry whose source is gone is left out of the new list, which is how it gets
            // removed.
            if (!s) continue;
            if (s->advance(dt)) tracked_.push_back(std::move(ref));
        }
    }
    // Runs with no sources as well, so the output still receives the frame's silence.
    finish_mix();
}

void AudioSystem::finish_mix() {
    const std::size_t frames = mix_.size() / AudioOutput::kChannels;
    if (frames == 0) return;
    // The limiter: a sample above the ceiling turns the level down at once,
    // which then comes back over about a tenth of a second.
    constexpr float kRelease = 1.0f / (0.1f * AudioOutput::kRate);
    float peak = 0, raw = 0;
    float g = limiter_gain_;
    for (std::size_t i = 0; i < frames; ++i) {
        float& l = mix_[i * 2];
        float& r = mix_[i * 2 + 1];
        // Both channels share one gain, taken from the louder, so limiting does not shift the
        // stereo image.
        const float loud = std::max(std::fabs(l), std::fabs(r));
        raw = std::max(raw, loud);
        // The gain climbs by 1/4800 a frame, so from 0.5 it takes 2400 frames, or 0.05 s, to
        // return to 1.
        g = std::min(1.0f, g + kRelease);
        // The drop comes within the same sample: 1.78 at gain 1 sets the gain to 0.5 and leaves
        // exactly the ceiling of 0.89.
        if (loud * g > kCeiling) g = kCeiling / loud;
        l *= g;
        r *= g;
        peak = std::max(peak, loud * g);
    }
    limiter_gain_ = g;
    mix_peak_ = peak;
    run_peak_raw_ = std::max(run_peak_raw_, raw);
    run_peak_ = std::max(run_peak_, peak);
    mixed_frames_ += static_cast<std::int64_t>(frames);
    if (peak > 0) audible_frames_ += static_cast<std::int64_t>(frames);
    // mix_ is refilled next frame, so the pointer is good only until then.
    if (output_) output_->write(mix_.data(), frames);
}

namespace {
// One output frame's left and right from a source frame of any channel count.
inline void frame_at(const float* f, int channels, float& l, float& r) {
    // Mono goes to both sides; channels past the second are not heard.
    l = f[0];
    r = channels >= 2 ? f[1] : f[0];
}
} // namespace

// Converts rates by repeating or skipping source frames, without interpolation. At 44100 the step
// is 0.91875, so 735 source frames fill 800 mix frames.
void AudioSystem::mix(const float* interleaved, std::size_t frames, int channels, int rate, float gain,
                      std::size_t offset_frames) {
    if (!interleaved || frames == 0 || channels <= 0 || rate <= 0 || !(gain > 0)) return;
    const double step = static_cast<double>(rate) / AudioOutput::kRate;  // source frames per mix frame
    const auto out_frames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / step));
    // A source a sample ahead of the frame's own count widens the mix by that much.
    const std::size_t need = (offset_frames + out_frames) * AudioOutput::kChannels;
    if (need > mix_.size()) mix_.resize(need, 0.0f);
    for (std::size_t i = 0; i < out_frames; ++i) {
        // The cap keeps the index on the last source frame at most.
        const auto src = std::min(frames - 1, static_cast<std::size_t>(static_cast<double>(i) * step));
        float l, r;
        frame_at(interleaved + src * static_cast<std::size_t>(channels), channels, l, r);
        float* out = &mix_[(offset_frames + i) * AudioOutput::kChannels];
        out[0] += l * gain;
        out[1] += r * gain;
    }
}

// Walks a fractional position through the clip and adds each interpolated frame. The position is
// cast to an unsigned index, so from must not be negative. Nothing is added, and an empty level
// returned, when the clip has no samples or time, pitch or both gains are not above 0.
MixLevel AudioSystem::mix_clip(const AudioClip& clip, double from, double seconds, double pitch, bool loop,
                               float gain_left, float gain_right, double offset) {
    MixLevel level;
    if (!clip.has_samples() || !(seconds > 0) || !(pitch > 0) || !(gain_left > 0 || gain_right > 0)) return level;
    const std::vector<float>& samples = clip.samples();
    const std::size_t clip_frames = clip.frame_count();
    if (clip_frames == 0) return level;
    const auto channels = static_cast<std::size_t>(clip.channels());
    const double rate = clip.sample_rate();
    // An offset of 0.01 s starts 480 frames into the mix.
    const auto start = static_cast<std::size_t>(std::max(0.0, offset) * AudioOutput::kRate);
    const auto count = static_cast<std::size_t>(seconds * AudioOutput::kRate);
    const std::size_t need = (start + count) * AudioOutput::kChannels;
    if (need > mix_.size()) mix_.resize(need, 0.0f);
    // A clip at 24000 played at pitch 2 moves exactly one clip frame per mix frame.
    const double step = pitch * rate / AudioOutput::kRate;  // clip frames per mix frame
    double pos = from * rate;
    if (loop) pos = std::fmod(pos, static_cast<double>(clip_frames));
    const bool stereo = channels >= 2;
    float peak = 0;
    double squares = 0;
    std::size_t i = 0;
    for (; i < count; ++i, pos += step) {
        if (pos >= static_cast<double>(clip_frames)) {
            if (!loop) break;
            // Takes off as many whole lengths as needed, since a large step can pass a very short
            // clip more than once: 250 in a 100-frame clip becomes 50.
            pos -= static_cast<double>(clip_frames) * std::floor(pos / static_cast<double>(clip_frames));
        }
        const auto a = static_cast<std::size_t>(pos);
        // Position 10.25 reads frame 10 and moves a quarter of the way towards frame 11.
        const auto frac = static_cast<float>(pos - static_cast<double>(a));
        // The next frame: the loop's start for a looping clip, silence after a clip's end.
        std::size_t b = a + 1;
        const bool past = b >= clip_frames;
        // Index 0 keeps the read inside the samples even when not looping; nb then zeroes that
        // value, so the last frame fades towards silence.
        if (past) b = 0;
        const float* fa = &samples[a * channels];
        const float* fb = &samples[b * channels];
        const float nb = past && !loop ? 0.0f : 1.0f;
        const float la = fa[0], ra = stereo ? fa[1] : fa[0];
        const float lb = fb[0] * nb, rb = (stereo ? fb[1] : fb[0]) * nb;
        const float l = (la + (lb - la) * frac) * gain_left;
        const float r = (ra + (rb - ra) * frac) * gain_right;
        float* out = &mix_[(start + i) * AudioOutput::kChannels];
        out[0] += l;
        out[1] += r;
        peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
        // The two channels are averaged, so a frame counts once however it is panned.
        squares += 0.5 * (static_cast<double>(l) * l + static_cast<double>(r) * r);
    }
    level.peak = peak;
    level.sum_squares = squares;
    // Counts frames really written, fewer than count when the clip ended early, so the silence
    // after it does not lower the RMS.
    level.frames = static_cast<std::int64_t>(i);
    return level;
}

} // namespace engine
