#pragma once
// The frame clocks: scaled game time, unscaled time, real time since start-up,
// the time scale, the fixed physics step and the frame count. Advanced only by
// the engine's frame loop, so that a run is the same every time.

#include <cstdint>

namespace engine {

class TimeState {
public:
    // Scaled clock (stands still at time scale 0). Inside a fixed step these
    // answer the fixed clock and the fixed step.
    double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
    float delta_time() const { return in_fixed_step_ ? fixed_delta_time_ : static_cast<float>(delta_time_); }
    // Unscaled clocks (keep running at time scale 0).
    double unscaled_time() const { return unscaled_time_; }
    float unscaled_delta_time() const { return static_cast<float>(unscaled_delta_time_); }
    double realtime_since_startup() const { return realtime_; }

    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
    float fixed_delta_time() const { return fixed_delta_time_; }
    void set_fixed_delta_time(float dt) { fixed_delta_time_ = dt > 0 ? dt : fixed_delta_time_; }
    double fixed_time() const { return fixed_time_; }
    bool in_fixed_step() const { return in_fixed_step_; }
    std::int64_t frame_count() const { return frame_count_; }

    // Pictures a window has put on the screen, and the steady wall clock's
    // time (seconds) of the latest; headless none are. A drawn frame may run
    // several engine frames, or none.
    std::int64_t presented_frames() const { return presented_frames_; }
    double last_present_time() const { return last_present_time_; }
    void note_presented(double wall_seconds) {
        ++presented_frames_;
        last_present_time_ = wall_seconds;
    }

    // The real-time counter itself (the wall clock follows it).
    const double* realtime_source() const { return &realtime_; }

    // --- the frame loop's side
    // A frame of unscaled_dt game time; the real-time counter advances by
    // real_dt (the wall time of a window's frame), else by the game time.
    void begin_frame(double unscaled_dt, double real_dt = -1);
    // True while another fixed step is due this frame; enters it.
    bool begin_fixed_step();
    void end_fixed_step() { in_fixed_step_ = false; }

private:
    double time_ = 0, delta_time_ = 0;
    double unscaled_time_ = 0, unscaled_delta_time_ = 0;
    double realtime_ = 0;
    double fixed_time_ = 0, fixed_accumulator_ = 0;
    float time_scale_ = 1.0f;
    float fixed_delta_time_ = 0.02f;
    bool in_fixed_step_ = false;
    std::int64_t frame_count_ = 0;
    std::int64_t presented_frames_ = 0;
    double last_present_time_ = 0;
};

// Short forms on the current engine's clocks.
namespace Time {
double time();
float delta_time();
double unscaled_time();
float unscaled_delta_time();
double realtime_since_startup();
float time_scale();
void set_time_scale(float scale);
float fixed_delta_time();
void set_fixed_delta_time(float dt);
std::int64_t frame_count();
} // namespace Time

} // namespace engine
