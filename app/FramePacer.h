#pragma once
// How the game clock follows a frame of the loop. Headless every frame is one
// fixed 1/60 s step, the same every run. A window's frame takes the wall time
// since the last one, capped at kMaxFrameTime, so that a slow machine drops
// frames and never game speed (the engine runs as many fixed physics steps as
// that time asks). A scripted window run replays the headless steps: each
// drawn frame runs as many whole 1/60 s steps as the wall time has owed since
// the last (capped as above), so that the script sees the same frames as a
// headless run and the game still keeps pace with the clock on the wall.

#include <vector>

namespace busgame {

class FramePacer {
public:
    enum class Mode { Fixed, RealTime, Replay };
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kMaxFrameTime = 1.0 / 3.0;

    struct Step {
        double game_dt;  // the frame's unscaled game time
        double real_dt;  // how far the real-time counter moves
    };

    explicit FramePacer(Mode mode) : mode_(mode) {}
    Mode mode() const { return mode_; }
    // The steps of the next drawn frame, given the wall time since the last
    // one (ignored headless; the first frame of a window counts one 1/60 s).
    std::vector<Step> steps(double wall_elapsed);

private:
    Mode mode_;
    bool first_ = true;
    double owed_ = 0;  // replay: wall time not yet run as whole steps (a hair below 0 after an early frame)
};

} // namespace busgame
