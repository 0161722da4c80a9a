#pragma once
// The state behind a Tween handle, shared by tweens of values, sequences and
// delayed calls. Used by the tween library's own files only.
//
// A tween's time t runs from 0 to its full duration: first its delay, then its
// loops one after the other. go_to(t) puts it at any t: it starts the tween
// (start values, on_start) once t has passed the delay, sets the value for the
// loop and place within it, calls on_update, and calls on_complete when t
// reaches the end moving forward. Top-level tweens are moved by tick(dt) from
// the tween phase; tweens inside a sequence are moved by their sequence.

#include <functional>
#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween::detail {

// Times this close to a boundary count as on it (float frame deltas add up short).
inline constexpr double kTimeEpsilon = 1e-5;

// Calls a callback through a copy, so that it may replace or drop itself.
inline void fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

class Core {
public:
    virtual ~Core() = default;

    // --- settings
    double delay = 0;
    double duration = 0;  // one loop
    int loops = 1;        // -1 endless
    LoopType loop_type = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;  // used instead of `ease` when set
    bool relative = false;
    bool ignore_time_scale = false;
    bool auto_kill = true;
    TweenId id;
    RefBase target;
    bool has_target = false;
    std::function<void()> on_start, on_update, on_complete, on_kill;

    // --- state
    double position = 0;    // the t last gone to
    bool started = false;   // the delay has passed and the start values are taken
    bool completed = false; // at the end, reached moving forward
    bool killed = false;
    bool playing = true;
    bool backwards = false;
    bool ticked = false;    // has taken a step since it was made or restarted
    bool nested = false;    // inside a sequence, which moves it
    std::weak_ptr<Core> parent;

    bool endless() const { return loops < 0 && duration > 0; }
    double full_duration() const;
    bool target_lost() const { return has_target && !target.alive(); }
    // The ease (or curve) at an elapsed fraction of a loop.
    float eased(float fraction) const;

    void go_to(double t, bool forward);
    // Back to the start values (when started), not completed.
    void rewind_state();

    // --- top-level control
    void tick(double dt);
    void restart(bool include_delay);
    void rewind();
    void complete_now();
    void kill_now(bool complete);
    // Killed without any callback (target destroyed, engine shut down).
    void kill_silently();

protected:
    // Takes the start values (the tween starts moving).
    virtual void startup() {}
    // Sets the state for a loop and a place in it (0..duration).
    virtual void progress(int loop, double place, bool forward) = 0;
    // Puts the start values back.
    virtual void rewind_values() {}
    virtual void on_killed() {}
};

// A tween whose value at eased progress k is start + change * k (with the
// number of finished loops added to k when incremental).
class ValueCoreBase : public Core {
protected:
    void progress(int loop, double place, bool forward) override;
    void rewind_values() override { apply(0.0); }
    virtual void apply(double k) = 0;
};

// A delayed call, or a callback inside a sequence: it calls `action` when its
// time is reached moving forward.
class CallbackCore : public Core {
public:
    std::function<void()> action;

protected:
    void progress(int loop, double place, bool forward) override {
        if (forward && !completed) fire(action);
    }
};

} // namespace engine::tween::detail
