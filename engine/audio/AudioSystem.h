#pragma once
// The per-engine audio state: the listener's volume and pause, the sources
// that are playing (stepped at the start of every frame on the unscaled
// clock), the live audio manager and the record of every sound-group play call.
//
// The mixer: each frame, as the sources step, what they sound in that frame
// (clips with samples, one-shots, streamed sound, after mute and volume) is
// added into one stereo mix at AudioOutput::kRate, as long as the frame's
// unscaled time, and handed to the output when there is one (the desktop
// window's sound device; headless none: the mix is only measured).
//
// 3D sound: a source with a spatial blend above 0 is heard from its
// transform's place relative to the enabled listener (AudioListener): its
// level falls with distance past its minimum distance (min / distance) and is
// gone past its maximum distance, and it pans to the listener's left or
// right. Without a listener every source is heard flat.
//
// Levels: the mix is limited so that it never reaches full scale (a loud
// moment is turned down smoothly rather than clipped); its loudest sample
// before and after that is kept for the run.

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/MixLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class AudioManager;
class AudioClip;
class AudioOutput;
class AudioListener;


// One call to play a sound group, as the game made it.
struct SoundPlayRecord {
    std::string group;
    float volume = 1.0f;                // the fraction of the group's level asked for
    std::optional<float> pitch;         // none: the variation's own pitch
    float delay = 0.0f;
    double time = 0.0;                  // real time since start-up of the call
    bool played = false;                // a variation was found and started
    std::string variation;              // the name of the variation that plays
    std::optional<Vector3> position;    // a 3D play at a point, or following a transform
    std::string followed;               // the name of the followed object, if any
};

class AudioSystem : public Service {
public:
    explicit AudioSystem(Engine& engine);
    // The current engine's audio state (created on first use).
    static AudioSystem& current();

    float listener_volume() const { return listener_volume_; }
    void set_listener_volume(float v);
    bool listener_paused() const { return listener_paused_; }
    void set_listener_paused(bool paused) { listener_paused_ = paused; }

    // A source that plays is stepped each frame until it stops or pauses.
    void track(AudioSource* source);
    int tracked_count() const { return static_cast<int>(tracked_.size()); }

    // The listener 3D sounds are heard from (the last one enabled), or none.
    AudioListener* listener() const;
    void set_listener(AudioListener* listener);
    // The left and right gains of a sound at `position` with the given blend
    // and distances, as the listener hears it (1, 1 without a listener or blend).
    void spatial_gains(const Vector3& position, float spatial_blend, float min_distance, float max_distance,
                       float& left, float& right) const;

    AudioManager* manager() const;
    void set_manager(AudioManager* manager);

    const std::vector<SoundPlayRecord>& played() const { return played_; }
    void record(SoundPlayRecord record) { played_.push_back(std::move(record)); }
    void clear_played() { played_.clear(); }

    // --- the mix
    // The device the mix goes to (none: headless). Not owned; it must outlive
    // the engine or be taken away first.
    void set_output(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }
    // Adds interleaved samples to this frame's mix from `offset_frames` (mix
    // frames) on, scaled by gain; other rates and channel counts are converted.
    void mix(const float* interleaved, std::size_t frames, int channels, int rate, float gain,
             std::size_t offset_frames = 0);
    // The limiter's ceiling: the mix never goes above it.
    static constexpr float kCeiling = 0.89f;
    // Adds `seconds` of a clip with samples, from its position `from` (seconds),
    // moving `pitch` times as fast, wrapping when looping, starting `offset`
    // seconds into the frame.
    // Samples between two of the clip's are interpolated. Answers what it added.
    MixLevel mix_clip(const AudioClip& clip, double from, double seconds, double pitch, bool loop, float gain_left,
                      float gain_right, double offset);
    // Levels by meter label: what every source of that label (a sound group,
    // a playlist, a named source) has sounded since start.
    void meter(const std::string& label, const MixLevel& level);
    const std::map<std::string, MixLevel>& meters() const { return meters_; }
    // The run's levels as report lines: "sound <label> played peak P rms R"
    // for each label heard, then "sound mix peak P limited L".
    std::vector<std::string> level_report() const;
    // Stereo frames mixed since start, those of them above silence, and the
    // loudest sample of the last frame's mix.
    std::int64_t mixed_frames() const { return mixed_frames_; }
    std::int64_t audible_frames() const { return audible_frames_; }
    float mix_peak() const { return mix_peak_; }
    // The loudest sample of the whole run's mix, before the limiter and after it.
    float run_peak_unlimited() const { return run_peak_raw_; }
    float run_peak() const { return run_peak_; }

private:
    void step_sources();
    void finish_mix();

    Engine& engine_;
    float listener_volume_ = 1.0f;
    bool listener_paused_ = false;
    std::vector<Ref<AudioSource>> tracked_;
    Ref<AudioManager> manager_;
    Ref<AudioListener> listener_;
    float limiter_gain_ = 1.0f;
    float run_peak_raw_ = 0, run_peak_ = 0;
    std::map<std::string, MixLevel> meters_;
    std::vector<SoundPlayRecord> played_;
    AudioOutput* output_ = nullptr;
    std::vector<float> mix_;
    double mix_carry_ = 0;
    std::int64_t mixed_frames_ = 0, audible_frames_ = 0;
    float mix_peak_ = 0;
};

} // namespace engine
