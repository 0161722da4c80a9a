/*
 * Turns calls on a light handle into changes of the state it shares with other handles and the
 * manager. Settings write straight into that state and return the handle for chaining, while
 * control calls first check for a killed or nested tween and then set its flags or pass on to the
 * core. The making functions fill a new core and add it to the manager, which moves it from then
 * on.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

TweenManager& manager() { return Engine::current().service<TweenManager>(); }

// Settings that place a tween in time cannot change once a sequence holds it.
bool timing_locked(const detail::Core& core, const char* what) {
    if (!core.nested) return false;
    log_warning(std::string("A tween inside a sequence cannot change its ") + what);
    return true;
}

// Control calls on a tween inside a sequence are left to the sequence.
bool controlled_by_sequence(const detail::Core& core) {
    if (!core.nested) return false;
    log_warning("A tween inside a sequence is played by its sequence");
    return true;
}

template <class T>
class ValueCore final : public detail::ValueCoreBase {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T end_value{};

protected:
    void startup() override {
        // Runs once, when go_to first passes the delay, so later changes to end_value or relative
        // have no effect. With a start of 2 and an end_value of 3, relative gives an end of 5,
        // otherwise 3.
        start_ = getter();
        end_ = relative ? start_ + end_value : end_value;
        change_ = end_ - start_;
    }
    void apply(double k) override {
        // The exact ends skip the arithmetic, so k 1 writes end_ itself and not a rounded sum. k
        // may lie outside 0..1: 2.5 in an incremental tween from 2 to 5 gives 9.5.
        if (k == 1.0) setter(end_);
        else if (k == 0.0) setter(start_);
        else setter(start_ + change_ * static_cast<float>(k));
    }

private:
    T start_{}, end_{}, change_{};
};

} // namespace

// --- settings -------------------------------------------------------------------------

Tween& Tween::set_delay(float seconds) {
    if (core_ && !timing_locked(*core_, "delay")) core_->delay = seconds > 0 ? seconds : 0.0;
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    if (!core_) return *this;
    int value = static_cast<int>(ease);
    if (value < 0 || value > kLastEase) {
        log_warning("Unknown ease " + std::to_string(value) + "; the default ease is used");
        ease = Ease::Unset;
    }
    if (ease == Ease::Unset) {
        if (core_->curve) return *this;  // unset: the curve stays the ease
        Engine* engine = Engine::current_or_null();
        ease = engine ? engine->service<TweenManager>().default_ease() : Ease::OutQuad;
    }
    core_->ease = ease;
    // Core::eased prefers a curve to the ease, so a curve left here would hide the new ease.
    core_->curve.reset();
    return *this;
}

Tween& Tween::set_ease(const AnimationCurve& curve) {
    // The core keeps its own copy, so the caller's curve may change or go away afterwards.
    if (core_) core_->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::set_loops(int count, LoopType type) {
    if (!core_ || timing_locked(*core_, "loops")) return *this;
    core_->loops = count == 0 ? 1 : (count < 0 ? -1 : count);
    core_->loop_type = type;
    return *this;
}

Tween& Tween::set_relative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::set_update(bool ignore_time_scale) {
    if (core_) core_->ignore_time_scale = ignore_time_scale;
    return *this;
}

Tween& Tween::set_id(TweenId id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::set_target(Object* target) {
    if (core_) {
        core_->target = RefBase(target);
        // Kept apart from the reference, which alone could not tell a tween that never had a
        // target from one whose target is gone.
        core_->has_target = target != nullptr;
    }
    return *this;
}

Tween& Tween::set_auto_kill(bool auto_kill) {
    if (core_) core_->auto_kill = auto_kill;
    return *this;
}

Tween& Tween::on_start(std::function<void()> callback) {
    if (core_) core_->on_start = std::move(callback);
    return *this;
}

Tween& Tween::on_update(std::function<void()> callback) {
    if (core_) core_->on_update = std::move(callback);
    return *this;
}

Tween& Tween::on_complete(std::function<void()> callback) {
    if (core_) core_->on_complete = std::move(callback);
    return *this;
}

Tween& Tween::on_kill(std::function<void()> callback) {
    if (core_) core_->on_kill = std::move(callback);
    return *this;
}

// --- control (each call holds the core: a callback may drop the last handle) -------------

void Tween::play() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    // A tween completed going forward has nowhere left to go, so it stays stopped until it is
    // turned back or restarted.
    if (!core->completed || core->backwards) core->playing = true;
}

void Tween::pause() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->playing = false;
}

void Tween::play_forward() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->backwards = false;
    // completed is cleared once a step lands short of the end, so a tween that has run back part
    // of the way can play forward and complete again.
    if (!core->completed) core->playing = true;
}

void Tween::play_backwards() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->backwards = true;
    // position counts the delay too: with a delay of 1 and one loop of 2 the way back runs from 3
    // to 0. At 0 there is nothing to run back.
    if (core->position > 0) core->playing = true;
}

void Tween::restart(bool include_delay) {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->restart(include_delay);
}

void Tween::rewind() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->rewind();
}

void Tween::complete() {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->complete_now();
}

void Tween::kill(bool complete) {
    auto core = core_;
    if (!core || core->killed || controlled_by_sequence(*core)) return;
    core->kill_now(complete);
}

// --- queries ----------------------------------------------------------------------------

bool Tween::is_active() const { return core_ && !core_->killed; }

bool Tween::is_playing() const {
    if (!core_ || core_->killed) return false;
    if (core_->nested) {
        // A nested tween's own playing flag is not what moves it, so its parent answers; a parent
        // that no longer exists means not playing.
        auto parent = core_->parent.lock();
        return parent && !parent->killed && parent->playing && !core_->completed;
    }
    return core_->playing;
}

float Tween::elapsed(bool include_loops) const {
    if (!core_) return 0;
    double moving = std::max(0.0, core_->position - core_->delay);
    if (!include_loops && core_->duration > 0) {
        double whole = std::floor(moving / core_->duration);
        // At the very end floor counts one loop too many. With 3 loops of 2 s, 6 s gives 3, cut to
        // 2, so the answer is 2 s and not 0.
        if (core_->loops > 0 && whole >= core_->loops) whole = core_->loops - 1;
        moving -= whole * core_->duration;
    }
    return static_cast<float>(moving);
}

float Tween::duration(bool include_loops) const {
    if (!core_) return 0;
    if (!include_loops || core_->duration <= 0) return static_cast<float>(std::max(0.0, core_->duration));
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core_->duration * core_->loops);
}

// --- making tweens ------------------------------------------------------------------------

template <TweenValue T>
Tween to(std::function<std::type_identity_t<T>()> getter, std::function<void(std::type_identity_t<T>)> setter,
         T end, float duration) {
    if (!getter || !setter) {
        log_error("A tween needs both a getter and a setter");
        return {};
    }
    TweenManager& m = manager();
    auto core = std::make_shared<ValueCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end_value = end;
    core->duration = duration > 0 ? duration : 0.0;
    // A new core starts out linear, so the default ease is copied in here; changing the default
    // later does not reach this tween.
    core->ease = m.default_ease();
    // The manager shares ownership, so the tween runs on even when the caller drops the handle.
    m.add(core);
    return Tween(core);
}

// The template's body is visible in this file alone, so each type TweenValue allows needs a line
// here or its callers fail to link.
template Tween to<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween to<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween to<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween to<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween to<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween delayed_call(float seconds, std::function<void()> callback, bool ignore_time_scale) {
    auto core = std::make_shared<detail::CallbackCore>();
    core->action = std::move(callback);
    // duration stays 0, so the full duration is just the delay, and the first step that reaches it
    // both runs the action and completes.
    core->delay = seconds > 0 ? seconds : 0.0;
    core->ignore_time_scale = ignore_time_scale;
    manager().add(core);
    return Tween(core);
}

int kill(const Object* target, bool complete) {
    auto* m = Engine::current().find_service<TweenManager>();
    return m ? m->kill(target, complete) : 0;
}

int kill_by_id(const TweenId& id, bool complete) {
    auto* m = Engine::current().find_service<TweenManager>();
    return m ? m->kill_by_id(id, complete) : 0;
}

int kill_all(bool complete) {
    auto* m = Engine::current().find_service<TweenManager>();
    return m ? m->kill_all(complete) : 0;
}

void set_default_ease(Ease ease) { manager().set_default_ease(ease); }

Ease default_ease() { return manager().default_ease(); }

} // namespace engine::tween
