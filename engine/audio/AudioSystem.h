#pragma once
// The per-engine audio state: the listener's volume and pause, the sources
// that are playing (stepped at the start of every frame on the unscaled
// clock), the live audio manager and the record of every sound-group play call.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class AudioManager;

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

    AudioManager* manager() const;
    void set_manager(AudioManager* manager);

    const std::vector<SoundPlayRecord>& played() const { return played_; }
    void record(SoundPlayRecord record) { played_.push_back(std::move(record)); }
    void clear_played() { played_.clear(); }

private:
    void step_sources();

    Engine& engine_;
    float listener_volume_ = 1.0f;
    bool listener_paused_ = false;
    std::vector<Ref<AudioSource>> tracked_;
    Ref<AudioManager> manager_;
    std::vector<SoundPlayRecord> played_;
};

} // namespace engine
