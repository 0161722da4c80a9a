/*
 * Advances the game, unscaled, real and fixed clocks from one call per frame. begin_frame adds
 * scaled time to an accumulator, which begin_fixed_step pays out in whole steps; end_fixed_step
 * must close a step before time() and delta_time() answer the frame's clock again. The Time
 * functions forward to the current engine's TimeState.
 */
#include "engine/time/TimeState.h"

#include "engine/core/Engine.h"

namespace engine {

void TimeState::begin_frame(double unscaled_dt, double real_dt) {
    if (unscaled_dt < 0) unscaled_dt = 0;
    ++frame_count_;
    unscaled_delta_time_ = unscaled_dt;
    unscaled_time_ += unscaled_dt;
    realtime_ += real_dt < 0 ? unscaled_dt : real_dt;
    delta_time_ = unscaled_dt * time_scale_;
    time_ += delta_time_;
    fixed_accumulator_ += delta_time_;
}

bool TimeState::begin_fixed_step() {
    // A small tolerance keeps 1/60 s frames from drifting a step late.
    if (time_scale_ <= 0 || fixed_accumulator_ + 1e-9 < fixed_delta_time_) return false;
    // Subtracting, not zeroing, carries the rest into later frames: with a step of 0.02, a frame
    // of 0.05 runs two steps and keeps about 0.01.
    fixed_accumulator_ -= fixed_delta_time_;
    fixed_time_ += fixed_delta_time_;
    in_fixed_step_ = true;
    return true;
}

namespace Time {
double time() { return Engine::current().time().time(); }
float delta_time() { return Engine::current().time().delta_time(); }
double unscaled_time() { return Engine::current().time().unscaled_time(); }
float unscaled_delta_time() { return Engine::current().time().unscaled_delta_time(); }
double realtime_since_startup() { return Engine::current().time().realtime_since_startup(); }
float time_scale() { return Engine::current().time().time_scale(); }
void set_time_scale(float scale) { Engine::current().time().set_time_scale(scale); }
float fixed_delta_time() { return Engine::current().time().fixed_delta_time(); }
void set_fixed_delta_time(float dt) { Engine::current().time().set_fixed_delta_time(dt); }
std::int64_t frame_count() { return Engine::current().time().frame_count(); }
} // namespace Time

} // namespace engine
