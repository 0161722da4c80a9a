/*
 * Moves a tween along its time and decides which callbacks run. tick and complete_now pick a time
 * and hand it to go_to, which starts the tween if needed, sets the state for that time and marks
 * completion. A callback may kill the tween, so killed is tested again before work goes on after
 * one.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace engine::tween::detail {

double Core::full_duration() const {
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

float Core::eased(float fraction) const {
    if (curve) return curve->evaluate(fraction);
    return evaluate_ease(ease, fraction);
}

void Core::go_to(double t, bool forward) {
    if (killed || target_lost()) return;
    const double full = full_duration();
    if (t > full) t = full;
    if (t < 0) t = 0;
    position = t;
    if (!started) {
        if (t + kTimeEpsilon < delay) return;
        // Set before startup and on_start so that a call from inside on_start cannot start the
        // tween twice. Rewinding leaves it set, so the start values are taken once.
        started = true;
        startup();
        if (killed) return;
        fire(on_start);
        if (killed) return;
    }
    double moving = std::max(0.0, t - delay);
    int loop = 0;
    double place = 0;
    if (duration <= 0) {
        place = 0;
    } else if (loops > 0 && moving >= duration * loops) {
        // The end belongs to the last loop: 3 loops of 2 s at 6 s give loop 2, place 2, not loop
        // 3, place 0.
        loop = loops - 1;
        place = duration;
    } else {
        double whole = std::floor(moving / duration);
        loop = whole < std::numeric_limits<int>::max() ? static_cast<int>(whole) : std::numeric_limits<int>::max();
        place = moving - whole * duration;
    }
    progress(loop, place, forward);
    if (killed) return;
    fire(on_update);
    if (killed) return;
    if (t >= full) {
        if (forward && !completed) {
            // Set before the callback, so a further step at the end does not complete it again.
            completed = true;
            fire(on_complete);
        }
    } else {
        completed = false;
    }
}

void Core::rewind_state() {
    if (started) rewind_values();
    completed = false;
}

void Core::tick(double dt) {
    if (killed || nested) return;
    if (target_lost()) {
        kill_silently();
        return;
    }
    if (!playing) return;
    const double full = full_duration();
    double t = position + (backwards ? -dt : dt);
    if (t < 0) t = 0;
    if (t > full || (!backwards && full - t <= kTimeEpsilon)) t = full;
    // A 0 s delayed call has t and position both 0; the ticked test still lets its first step
    // through, or it would never fire.
    if (t != position || !ticked) {
        ticked = true;
        go_to(t, !backwards);
        if (killed) return;
    }
    if (!backwards && t >= full) {
        playing = false;
        if (auto_kill) kill_now(false);
    } else if (backwards && t <= 0) {
        playing = false;
    }
}

void Core::restart(bool include_delay) {
    if (killed || nested) return;
    if (target_lost()) {
        kill_silently();
        return;
    }
    rewind_state();
    position = include_delay ? 0.0 : delay;
    backwards = false;
    playing = true;
    ticked = false;
}

void Core::rewind() {
    if (killed || nested) return;
    if (target_lost()) {
        kill_silently();
        return;
    }
    rewind_state();
    position = 0;
    backwards = false;
    playing = false;
}

void Core::complete_now() {
    if (killed || nested || endless()) return;
    if (target_lost()) {
        kill_silently();
        return;
    }
    if (!completed) {
        ticked = true;
        backwards = false;
        go_to(full_duration(), true);
        if (killed) return;
    }
    playing = false;
    if (auto_kill) kill_now(false);
}

void Core::kill_now(bool complete) {
    if (killed) return;
    if (complete) {
        complete_now();
        // With auto_kill, complete_now has already killed it, and going on would run on_kill
        // twice.
        if (killed) return;
    }
    killed = true;
    playing = false;
    on_killed();
    fire(on_kill);
}

void Core::kill_silently() {
    if (killed) return;
    killed = true;
    playing = false;
    on_killed();
}

void ValueCoreBase::progress(int loop, double place, bool) {
    float fraction = duration > 0 ? static_cast<float>(place / duration) : 1.0f;
    // Turned round before easing, so the way back retraces the way out: in loop 1 a fraction of
    // 0.25 is eased as 0.75.
    if (loop_type == LoopType::Yoyo && (loop & 1)) fraction = 1.0f - fraction;
    double k = eased(fraction);
    // Loop 2 at eased 0.5 gives k 2.5: two whole changes plus half of the third.
    if (loop_type == LoopType::Incremental) k += loop;
    apply(k);
}

} // namespace engine::tween::detail
