#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::BeginFrame, [this] { step_sources(); });
}

AudioSystem& AudioSystem::current() { return Engine::current().service<AudioSystem>(); }

void AudioSystem::set_listener_volume(float v) { listener_volume_ = math::clamp01(v); }

void AudioSystem::track(AudioSource* source) { tracked_.emplace_back(source); }

AudioManager* AudioSystem::manager() const { return manager_.get(); }
void AudioSystem::set_manager(AudioManager* manager) { manager_ = manager; }

void AudioSystem::step_sources() {
    mix_peak_ = 0;
    if (listener_paused_) return;
    double dt = engine_.time().unscaled_delta_time();
    // This frame's mix: as many stereo frames as its time holds.
    mix_carry_ += std::max(0.0, dt) * AudioOutput::kRate;
    const auto frames = static_cast<std::size_t>(mix_carry_);
    mix_carry_ -= static_cast<double>(frames);
    mix_.assign(frames * AudioOutput::kChannels, 0.0f);
    if (!tracked_.empty()) {
        // Indexed: a source that stops may make another play (the playlist moves on).
        std::vector<Ref<AudioSource>> list = std::move(tracked_);
        tracked_.clear();
        for (auto& ref : list) {
            AudioSource* s = ref.get();
            if (!s) continue;
            if (s->advance(dt)) tracked_.push_back(std::move(ref));
        }
    }
    finish_mix();
}

void AudioSystem::finish_mix() {
    const std::size_t frames = mix_.size() / AudioOutput::kChannels;
    if (frames == 0) return;
    float peak = 0;
    for (float& v : mix_) {
        v = std::clamp(v, -1.0f, 1.0f);
        peak = std::max(peak, std::fabs(v));
    }
    mix_peak_ = peak;
    mixed_frames_ += static_cast<std::int64_t>(frames);
    if (peak > 0) audible_frames_ += static_cast<std::int64_t>(frames);
    if (output_) output_->write(mix_.data(), frames);
}

namespace {
// One output frame's left and right from a source frame of any channel count.
inline void frame_at(const float* f, int channels, float& l, float& r) {
    l = f[0];
    r = channels >= 2 ? f[1] : f[0];
}
} // namespace

void AudioSystem::mix(const float* interleaved, std::size_t frames, int channels, int rate, float gain,
                      std::size_t offset_frames) {
    if (!interleaved || frames == 0 || channels <= 0 || rate <= 0 || !(gain > 0)) return;
    const double step = static_cast<double>(rate) / AudioOutput::kRate;  // source frames per mix frame
    const auto out_frames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / step));
    // A source a sample ahead of the frame's own count widens the mix by that much.
    const std::size_t need = (offset_frames + out_frames) * AudioOutput::kChannels;
    if (need > mix_.size()) mix_.resize(need, 0.0f);
    for (std::size_t i = 0; i < out_frames; ++i) {
        const auto src = std::min(frames - 1, static_cast<std::size_t>(static_cast<double>(i) * step));
        float l, r;
        frame_at(interleaved + src * static_cast<std::size_t>(channels), channels, l, r);
        float* out = &mix_[(offset_frames + i) * AudioOutput::kChannels];
        out[0] += l * gain;
        out[1] += r * gain;
    }
}

void AudioSystem::mix_clip(const AudioClip& clip, double from, double seconds, double pitch, bool loop, float gain,
                           double offset) {
    if (!clip.has_samples() || !(seconds > 0) || !(pitch > 0) || !(gain > 0)) return;
    const std::size_t clip_frames = clip.frame_count();
    const int channels = clip.channels();
    const double rate = clip.sample_rate();
    const auto start = static_cast<std::size_t>(std::max(0.0, offset) * AudioOutput::kRate);
    const auto count = static_cast<std::size_t>(seconds * AudioOutput::kRate);
    const std::size_t need = (start + count) * AudioOutput::kChannels;
    if (need > mix_.size()) mix_.resize(need, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = from + static_cast<double>(i) * pitch / AudioOutput::kRate;
        auto src = static_cast<std::size_t>(t * rate);
        if (src >= clip_frames) {
            if (!loop) break;
            src %= clip_frames;
        }
        float l, r;
        frame_at(&clip.samples()[src * static_cast<std::size_t>(channels)], channels, l, r);
        float* out = &mix_[(start + i) * AudioOutput::kChannels];
        out[0] += l * gain;
        out[1] += r * gain;
    }
}

} // namespace engine
