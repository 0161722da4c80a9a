#pragma once
// A sound source on a scene object. Headless the output is silent, but every
// state is kept and readable: the clip, the levels, playing / paused, the play
// position and the one-shots still sounding.
//
// Timing: sources play on the unscaled clock (sound keeps going when the game
// clock is slowed or frozen; the game mutes or pauses sources itself for
// that). Each frame, at its start, the play position of every playing source
// moves on by the frame's unscaled time times the pitch (a pitch of 0 or less
// holds the position). A looping source wraps at the clip's end; any other
// stops there, its position back at 0. While the listener is paused
// (AudioListener::set_pause) no source moves on.
//
// Sound: what a source sounds in a frame (its clip and one-shots when they
// carry samples, and its streamed sound) goes into the audio system's mix,
// scaled by volume and the listener's volume; a muted source sounds silent.
// The mix goes to the output device where there is one (headless: none).
//
// Streamed sound: a producer (the video player) queues interleaved float
// samples; each frame the source plays out as many as the frame's unscaled
// time holds, at the stream's rate (counted and measured here as well).
//
// Enabled state: disabling the source (or deactivating its object) stops it.
// Enabling it again plays it from the start only when play_on_awake is set,
// just as the first activation does; otherwise it stays stopped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixLevel.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy takes the settings, never the playing state.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // --- settings
    std::shared_ptr<AudioClip> clip;  // may be none
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool play_on_awake = true;
    float spatial_blend = 0.0f;  // 0 = flat 2D, 1 = fully 3D
    float min_distance = 1.0f;
    float max_distance = 500.0f;
    int priority = 128;          // 0 highest .. 256 lowest
    float reverb_zone_mix = 1.0f;
    // The label its sound is counted under in the audio system's meters ("": none).
    std::string meter;  // share sent to reverb zones (kept; there are none to mix)

    // --- playback
    // Plays the clip from the start (restarting it when it already plays).
    // Without a clip nothing plays; a disabled source logs a warning.
    void play();
    // As play, but the clip starts after `delay` seconds (counted as playing meanwhile).
    void play_delayed(float delay);
    // Sounds a clip once on top of whatever plays, at volume * volume_scale;
    // leaves clip, position and playing state of the source itself alone.
    void play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1.0f);
    // Pauses a playing source (its position kept); unpause resumes a paused one.
    void pause();
    void unpause();
    // Stops the clip, every one-shot and the streamed sound; the position goes back to 0.
    void stop();

    // Playing: the clip plays (or waits out its delay) and is not paused, or a one-shot sounds.
    bool is_playing() const;
    bool is_paused() const { return paused_; }
    // Play position in seconds within the clip; setting it is clamped to the clip's length.
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds);
    float clip_length() const { return clip ? clip->length() : 0.0f; }

    // For tests and the playlist controller: how often play started the clip,
    // and how often a non-looping clip ran to its end.
    int play_count() const { return play_count_; }
    int completed_count() const { return completed_count_; }
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume_scale;
        double remaining;  // seconds left
    };
    const std::vector<OneShot>& one_shots() const { return one_shots_; }

    // --- streamed sound
    void queue_samples(const std::vector<float>& interleaved, int channels, int sample_rate);
    std::int64_t queued_frames() const { return queued_frames_; }    // every frame received
    std::int64_t played_frames() const { return played_frames_; }    // played out so far
    std::int64_t audible_frames() const { return audible_frames_; }  // played out above silence
    std::size_t pending_frames() const;
    // The loudest sample played out in the last step, after mute and volume (0 when silent).
    float output_peak() const { return output_peak_; }
    // What the clip and one-shots have sounded in the mix since the source
    // was made (after volume, mute and 3D level): loudest sample, RMS while sounding.
    const MixLevel& sounded() const { return sounded_; }
    // The left and right gains of the last step (volume, listener level and 3D).
    float last_gain_left() const { return last_gains_[0]; }
    float last_gain_right() const { return last_gains_[1]; }

    // Moves the play position on by `seconds` of clock time (the audio system's step).
    // Returns whether the source still needs stepping.
    bool advance(double seconds);

    void on_enable() override;
    void on_disable() override;

private:
    void track();
    void sound(const MixLevel& level);

    bool playing_ = false;   // the clip itself (paused or not)
    bool paused_ = false;
    bool tracked_ = false;   // in the audio system's list of sources to step
    double time_ = 0;
    double delay_ = 0;
    int play_count_ = 0;
    int completed_count_ = 0;
    std::vector<OneShot> one_shots_;
    void play_stream(double seconds);
    std::vector<float> stream_;  // queued interleaved samples; stream_at_ of them already played
    std::size_t stream_at_ = 0;
    int stream_channels_ = 2, stream_rate_ = 48000;
    double stream_carry_ = 0;
    std::int64_t queued_frames_ = 0, played_frames_ = 0, audible_frames_ = 0;
    float output_peak_ = 0;
    MixLevel sounded_;
    float last_gains_[2] = {0, 0};
};

} // namespace engine
