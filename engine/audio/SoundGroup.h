#pragma once
// A named sound group of the audio manager: a child object of the manager
// named after the group, whose children are the group's variations. A play
// picks one variation that is not playing (at random with the engine's random
// source, or the first idle one in child order); when every variation plays,
// nothing more starts until one is free.

#include <vector>

#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Behaviour.h"

namespace engine {

class SoundGroup : public Behaviour {
    ENGINE_COMPONENT(SoundGroup)
public:
    SoundGroup() = default;
    SoundGroup(const SoundGroup&) = default;

    float volume = 1.0f;          // the group's level, 0..1
    bool random_variation = true; // false: the first idle variation in order

    const std::string& group_name() const { return name(); }
    // The variations, in child order.
    std::vector<SoundGroupVariation*> variations() const;
    // A variation that is free to play, or none.
    SoundGroupVariation* pick_idle_variation() const;

    bool is_playing() const;
    void stop_all();
    void fade_out_all(float seconds);
    // Applies a changed group or master level to the variations that play.
    void apply_volume();
};

} // namespace engine
