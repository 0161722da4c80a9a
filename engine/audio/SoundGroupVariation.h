#pragma once
// One variation of a sound group: a child object of the group's object with
// its own audio source and clip. The group picks a variation that is not
// playing; the variation sets the source's level (its own level times the
// group's level times the fraction asked for times the manager's master
// volume) and pitch, places or follows a position for 3D plays, and fades
// itself out on request.

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class SoundGroup;

class SoundGroupVariation : public Behaviour {
    ENGINE_COMPONENT(SoundGroupVariation)
public:
    SoundGroupVariation() = default;
    SoundGroupVariation(const SoundGroupVariation& other);

    float original_volume = 1.0f;  // this variation's own level
    float original_pitch = 1.0f;   // the pitch used when a play asks for none

    AudioSource* audio_source() const;
    SoundGroup* group() const;

    // Starts the clip. `position` places it in the world (3D); `follow` makes it
    // follow a transform each frame (3D) until it stops.
    void play(float volume_fraction, std::optional<float> pitch, float delay,
              std::optional<Vector3> position = {}, Transform* follow = nullptr);
    bool is_playing() const;
    void stop();
    // Lowers the level linearly to 0 over `seconds` of unscaled time, then stops;
    // 0 or less stops at once.
    void fade_out(float seconds);
    bool is_fading() const { return fade_time_ > 0; }
    // Recomputes the source's level (after the group's or the master level changed).
    void apply_volume();

    void late_update() override;

private:
    void clear_play_state();
    float volume_fraction_ = 1.0f;
    Ref<Transform> follow_;
    float fade_time_ = 0;      // > 0 while fading
    float fade_elapsed_ = 0;
    float fade_from_ = 0;
};

} // namespace engine
