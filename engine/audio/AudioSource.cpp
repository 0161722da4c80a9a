/*
 * Keeps a source's play state and, once a frame, turns it into sound in the shared mix. The play
 * calls only set state and put the source on the audio system's list; advance then does the work,
 * first the clip, then the one-shots, then the queued stream. Positions move by clock time and
 * pitch whether or not anything is heard, so a muted source keeps its place. The tracked_ flag
 * mirrors membership of that list, and advance clears it when the source drops off.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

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
// Summed frame steps can land a hair short of a clip's length; anything within this many seconds
// counts as the end, which spares an extra, nearly empty step.
constexpr double kEndTolerance = 1e-6;
}

// The copy starts with tracked_ false, so its own first play puts it on the audio system's list.
// The clip is shared, not duplicated.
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
      priority(other.priority),
      reverb_zone_mix(other.reverb_zone_mix),
      meter(other.meter) {}

AudioSource::~AudioSource() = default;

// The flag keeps a source from being listed, and so stepped, twice in a frame. stop leaves it set:
// the entry stays until the next advance, so a stop followed by a play adds no second one.
void AudioSource::track() {
    if (tracked_) return;
    tracked_ = true;
    AudioSystem::current().track(this);
}

void AudioSource::play() { play_delayed(0.0f); }

// A restart also lifts a pause but leaves one-shots and queued stream samples alone. Without a
// clip the source ends up stopped, and play_count_ does not rise.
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
    // A negative, infinite or NaN delay becomes 0 and the clip starts with the next step.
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
    // The length is read before the pointer is moved into the list, as one_shot is empty
    // afterwards. A clip of no length is dropped.
    double length = one_shot->length();
    if (length <= 0) return;
    one_shots_.push_back({std::move(one_shot), volume_scale, length});
    track();
}

void AudioSource::pause() {
    if (!playing_ && one_shots_.empty()) return;
    paused_ = true;
}

// advance takes a paused source off the list, so resuming has to put it back on.
void AudioSource::unpause() {
    if (!paused_) return;
    paused_ = false;
    track();
}

// The stream's format and the running frame counts survive; only unplayed samples and the
// fractional carry go. completed_count_ is not raised, since the clip did not run out.
void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
    one_shots_.clear();
    stream_.clear();
    stream_at_ = 0;
    stream_carry_ = 0;
}

bool AudioSource::is_playing() const { return !paused_ && (playing_ || !one_shots_.empty()); }

void AudioSource::set_time(float seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    // On a 3-second clip, 5 becomes 3 and -1 becomes 0.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->length()));
}

// Sounds this step from the position held before it, then moves the position on. The result tells
// step_sources whether to keep the source, and must agree with tracked_.
bool AudioSource::advance(double seconds) {
    if (paused_ || !alive()) {
        tracked_ = false;
        return false;
    }
    // A negative pitch counts as 0, so the position holds and never runs backwards.
    double step = seconds * std::max(0.0f, pitch);
    AudioSystem& audio = AudioSystem::current();
    const float gain = mute ? 0.0f : std::max(0.0f, volume) * audio.listener_volume();
    float gain_l = gain, gain_r = gain;
    if (spatial_blend > 0 && transform()) {
        float l, r;
        audio.spatial_gains(transform()->position(), spatial_blend, min_distance, max_distance, l, r);
        gain_l *= l;
        gain_r *= r;
    }
    last_gains_[0] = gain_l;
    last_gains_[1] = gain_r;
    if (playing_) {
        double run = seconds;
        if (delay_ > 0) {
            // The delay uses up the front of the step. With 0.01 s left and a 0.016 s step, run is
            // 0.006 and the clip enters the mix 0.01 s into the frame.
            double used = std::min(delay_, run);
            delay_ -= used;
            run -= used;
            step = run * std::max(0.0f, pitch);
        }
        if (delay_ <= 0) {
            if (clip) sound(audio.mix_clip(*clip, time_, run, std::max(0.0f, pitch), loop, gain_l, gain_r, seconds - run));
            time_ += step;
            double length = clip ? clip->length() : 0.0;
            if (time_ + kEndTolerance >= length) {
                if (loop && length > 0) {
                    // The overshoot is kept so loops stay in time: 2.006 s in a 2-second clip
                    // wraps to 0.006. A position just short of the end, such as 1.9999999, is
                    // unchanged by fmod, and the next line takes it to 0.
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
    // One-shots ignore the clip's delay, so they use the whole step. remaining counts clip
    // seconds, which run down faster at a higher pitch.
    double shot_step = seconds * std::max(0.0f, pitch);
    for (auto& s : one_shots_) {
        if (s.clip)
            sound(audio.mix_clip(*s.clip, s.clip->length() - s.remaining, seconds, std::max(0.0f, pitch),
                                        false, gain_l * std::max(0.0f, s.volume_scale),
                                        gain_r * std::max(0.0f, s.volume_scale), 0.0));
        s.remaining -= shot_step;
    }
    // Finished one-shots go only after their last stretch has been mixed.
    std::erase_if(one_shots_, [](const OneShot& s) { return s.remaining <= kEndTolerance; });
    // The stream plays before the flag is worked out, so pending_frames counts just what is left.
    play_stream(seconds);
    tracked_ = playing_ || !one_shots_.empty() || pending_frames() > 0;
    return tracked_;
}

void AudioSource::sound(const MixLevel& level) {
    sounded_.add(level);
    if (!meter.empty()) AudioSystem::current().meter(meter, level);
}

void AudioSource::queue_samples(const std::vector<float>& interleaved, int channels, int sample_rate) {
    if (interleaved.empty() || channels <= 0 || sample_rate <= 0) return;
    // Dropping the old samples keeps the buffer in a single format, which the frame arithmetic
    // relies on.
    if (channels != stream_channels_ || sample_rate != stream_rate_) {
        // A new format starts a new stream.
        stream_.clear();
        stream_at_ = 0;
        stream_carry_ = 0;
        stream_channels_ = channels;
        stream_rate_ = sample_rate;
    }
    stream_.insert(stream_.end(), interleaved.begin(), interleaved.end());
    queued_frames_ += static_cast<std::int64_t>(interleaved.size() / static_cast<std::size_t>(channels));
    track();
}

std::size_t AudioSource::pending_frames() const {
    // The divisor cannot be 0: it starts at 2 and queue_samples turns away counts below 1.
    return (stream_.size() - stream_at_) / static_cast<std::size_t>(stream_channels_);
}

void AudioSource::play_stream(double seconds) {
    output_peak_ = 0;
    const std::size_t pending = pending_frames();
    if (pending == 0) return;
    // The fraction of a frame is carried over: 0.0167 s at 44100 is 736.47 frames, so 736 play and
    // 0.47 waits for the next step.
    stream_carry_ += seconds * stream_rate_;
    const std::size_t due = std::min(pending, static_cast<std::size_t>(stream_carry_));
    stream_carry_ -= static_cast<double>(due);
    // When the queue runs dry the unused time is forgotten; otherwise it would build up and later
    // samples would play in a burst.
    if (pending == due) stream_carry_ = 0;
    const float gain = mute ? 0.0f : std::max(0.0f, volume) * AudioSystem::current().listener_volume();
    float peak = 0;
    double squares = 0;
    const std::size_t end = stream_at_ + due * static_cast<std::size_t>(stream_channels_);
    for (std::size_t i = stream_at_; i < end; ++i) {
        const float v = stream_[i] * gain;
        peak = std::max(peak, std::fabs(v));
        squares += static_cast<double>(v) * v;
    }
    // Dividing by the channel count gives a per-frame average, the same measure mix_clip reports.
    if (gain > 0) sound({peak, squares / stream_channels_, static_cast<std::int64_t>(due)});
    AudioSystem::current().mix(stream_.data() + stream_at_, due, stream_channels_, stream_rate_, gain);
    stream_at_ = end;
    // Muted frames count as played too, since the queue drains at the same pace; only
    // audible_frames_ leaves them out.
    played_frames_ += static_cast<std::int64_t>(due);
    if (peak > 0) audible_frames_ += static_cast<std::int64_t>(due);
    output_peak_ = peak;
    // Drop what has been played once it is most of the buffer.
    if (stream_at_ > 0 && stream_at_ * 2 >= stream_.size()) {
        // Waiting for the halfway point means an erase shifts no more samples than have been
        // played.
        stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(stream_at_));
        stream_at_ = 0;
    }
}

void AudioSource::on_enable() {
    if (play_on_awake && clip) play();
}

void AudioSource::on_disable() { stop(); }

} // namespace engine
