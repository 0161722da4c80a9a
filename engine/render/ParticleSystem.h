#pragma once
// A particle effect (tyre smoke, exhaust, contact sparks). Headless no
// particles exist; the state the game drives is kept: playing, emission on or
// off and the main settings. A looping system plays until stopped; any other
// stops by itself `duration` seconds (game time) after it started. With
// play_on_awake it starts when it becomes enabled; disabling stops it.

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    // A copy takes the settings, not the playing state.
    ParticleSystem(const ParticleSystem& other);

    bool emission_enabled = true;
    float rate_over_time = 10.0f;
    float start_speed = 5.0f;
    float start_size = 1.0f;
    float duration = 5.0f;
    bool loop = true;
    bool play_on_awake = true;

    // With children: the particle systems of the descendants as well.
    void play(bool with_children = true);
    void stop(bool with_children = true);
    bool is_playing() const { return playing_; }
    // Playing with emission on.
    bool is_emitting() const { return playing_ && emission_enabled; }
    int play_count() const { return play_count_; }

    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    void set_playing(bool playing);
    bool playing_ = false;
    float elapsed_ = 0;
    int play_count_ = 0;
};

} // namespace engine
