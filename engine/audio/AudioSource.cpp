#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_CLASS(AudioSource, Component, "AudioSource") {
    c.field("volume", &AudioSource::volume);
    c.field("pitch", &AudioSource::pitch);
    c.field("loop", &AudioSource::loop);
    c.field("mute", &AudioSource::mute);
    c.field("play_on_awake", &AudioSource::play_on_awake);
    c.field("spatial_blend", &AudioSource::spatial_blend);
    c.field("min_distance", &AudioSource::min_distance);
    c.field("max_distance", &AudioSource::max_distance);
    c.field("priority", &AudioSource::priority);
    c.method("play", &AudioSource::play);
    c.method("pause", &AudioSource::pause);
    c.method("unpause", &AudioSource::unpause);
    c.method("stop", &AudioSource::stop);
}

namespace {
constexpr double kEndTolerance = 1e-6;
}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      play_on_awake(other.play_on_awake),
      spatial_blend(other.spatial_blend),
      min_distance(other.min_distance),
      max_distance(other.max_distance),
      priority(other.priority) {}

AudioSource::~AudioSource() = default;

void AudioSource::track() {
    if (tracked_) return;
    tracked_ = true;
    AudioSystem::current().track(this);
}

void AudioSource::play() { play_delayed(0.0f); }

void AudioSource::play_delayed(float delay) {
    if (!is_active_and_enabled()) {
        log_warning("Can not play a disabled audio source", this);
        return;
    }
    time_ = 0;
    paused_ = false;
    if (!clip) {
        playing_ = false;
        return;
    }
    playing_ = true;
    delay_ = std::isfinite(delay) && delay > 0 ? delay : 0.0;
    ++play_count_;
    track();
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
    if (!is_active_and_enabled()) {
        log_warning("Can not play a disabled audio source", this);
        return;
    }
    if (!one_shot) {
        log_warning("play_one_shot was called with no clip", this);
        return;
    }
    double length = one_shot->length();
    if (length <= 0) return;
    one_shots_.push_back({std::move(one_shot), volume_scale, length});
    track();
}

void AudioSource::pause() {
    if (!playing_ && one_shots_.empty()) return;
    paused_ = true;
}

void AudioSource::unpause() {
    if (!paused_) return;
    paused_ = false;
    track();
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
    one_shots_.clear();
}

bool AudioSource::is_playing() const { return !paused_ && (playing_ || !one_shots_.empty()); }

void AudioSource::set_time(float seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->length()));
}

bool AudioSource::advance(double seconds) {
    if (paused_ || !alive()) {
        tracked_ = false;
        return false;
    }
    double step = seconds * std::max(0.0f, pitch);
    if (playing_) {
        double run = seconds;
        if (delay_ > 0) {
            double used = std::min(delay_, run);
            delay_ -= used;
            run -= used;
            step = run * std::max(0.0f, pitch);
        }
        if (delay_ <= 0) {
            time_ += step;
            double length = clip ? clip->length() : 0.0;
            if (time_ + kEndTolerance >= length) {
                if (loop && length > 0) {
                    time_ = std::fmod(time_, length);
                    if (time_ + kEndTolerance >= length) time_ = 0;
                } else if (!loop) {
                    playing_ = false;
                    time_ = 0;
                    ++completed_count_;
                }
            }
        }
    }
    double shot_step = seconds * std::max(0.0f, pitch);
    for (auto& s : one_shots_) s.remaining -= shot_step;
    std::erase_if(one_shots_, [](const OneShot& s) { return s.remaining <= kEndTolerance; });
    tracked_ = playing_ || !one_shots_.empty();
    return tracked_;
}

void AudioSource::on_enable() {
    if (play_on_awake && clip) play();
}

void AudioSource::on_disable() { stop(); }

} // namespace engine
