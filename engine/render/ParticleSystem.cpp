/*
 * Tracks whether an effect is playing and for how long. Starts go through set_playing(), which
 * resets the clock and counts the start, while update() advances the clock and ends a run that
 * does not loop.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(ParticleSystem, Component, "ParticleSystem") {
    c.field("emission_enabled", &ParticleSystem::emission_enabled);
    c.field("rate_over_time", &ParticleSystem::rate_over_time);
    c.field("start_speed", &ParticleSystem::start_speed);
    c.field("start_size", &ParticleSystem::start_size);
    c.field("duration", &ParticleSystem::duration);
    c.field("loop", &ParticleSystem::loop);
    c.field("play_on_awake", &ParticleSystem::play_on_awake);
}

// Settings are copied by hand: one added to the class must be added here too, or copies get its
// default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      emission_enabled(other.emission_enabled),
      rate_over_time(other.rate_over_time),
      start_speed(other.start_speed),
      start_size(other.start_size),
      duration(other.duration),
      loop(other.loop),
      play_on_awake(other.play_on_awake) {}

void ParticleSystem::set_playing(bool playing) {
    if (playing) {
        // A disabled or inactive system ignores the start. On one already playing, a start rewinds
        // the clock and counts as another play.
        if (!is_active_and_enabled()) return;
        playing_ = true;
        elapsed_ = 0;
        ++play_count_;
    } else {
        playing_ = false;
    }
}

void ParticleSystem::play(bool with_children) {
    // Without an object there is no hierarchy to search, so only this system is started.
    if (!with_children || !game_object()) {
        set_playing(true);
        return;
    }
    for (ParticleSystem* p : game_object()->get_components_in_children<ParticleSystem>()) p->set_playing(true);
}

void ParticleSystem::stop(bool with_children) {
    if (!with_children || !game_object()) {
        set_playing(false);
        return;
    }
    for (ParticleSystem* p : game_object()->get_components_in_children<ParticleSystem>(true)) p->set_playing(false);
}

void ParticleSystem::on_enable() {
    if (play_on_awake) set_playing(true);
}

void ParticleSystem::on_disable() { playing_ = false; }

void ParticleSystem::update() {
    // The clock stands still while looping. Otherwise, with duration 5 and steps of 0.5 seconds,
    // the tenth update reaches 5 and stops it.
    if (!playing_ || loop) return;
    elapsed_ += Engine::current().time().delta_time();
    if (elapsed_ >= duration) playing_ = false;
}

} // namespace engine
