#pragma once
// The tween library: values moved over time through a getter and a setter,
// sequences of them (engine/tween/Sequence.h), delayed calls, and shortcuts
// for transforms (engine/tween/TransformTweens.h).
//
//   tween::to<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//       .set_target(image).set_ease(tween::Ease::Linear).on_complete([] { ... });
//
// How tweens run (fixed for the whole game):
//  - All tweens advance at Phase::Tween of the frame (after the each-frame
//    callbacks, routines and delayed calls by name; before late_update). Every
//    callback (on_start, on_update, on_complete, on_kill, delayed calls) runs
//    there, on the main thread. A callback may create and kill tweens.
//  - Update order is creation order: within a frame the tween created first
//    updates first, so of several tweens on one property the newest one's value
//    is the one left at the end of the frame. All of them run and complete.
//  - A tween created during the frame takes its first step in that frame's
//    tween phase, by the frame's whole delta; one created inside a tween
//    callback takes its first step in the next frame.
//  - Scaled tweens advance by the scaled frame delta (they stand still at time
//    scale 0); tweens with set_update(true) advance by the unscaled delta.
//  - A tween starts moving once its delay has passed: then it reads its start
//    value from the getter (and adds it to the end value when relative) and
//    calls on_start. Until then the property is not touched.
//  - A duration <= 0 sets the end value and completes at the tween's first
//    step; a 0 s delayed call therefore fires at the next tween phase, never
//    inside the call that made it.
//  - A tween with a target (set_target, and every shortcut) stops silently
//    when the target is destroyed: no further writes, no callbacks. Give every
//    tween that writes into an object that object as its target. Tweens on
//    deactivated objects keep running.
//  - Completed tweens are killed (on_kill runs) unless set_auto_kill(false).
//  - Endless loops (count -1) never complete; complete() leaves them running
//    and kill(true) kills them without on_complete.
//  - Default ease OutQuad (set_default_ease changes it for tweens made later);
//    sequences and delayed calls are linear in time, shakes linear by default.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

// Restart: every loop runs start to end. Yoyo: every other loop runs back.
// Incremental: every loop continues from where the last one ended.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

// How a rotation tween reaches its Euler end angles.
//  Fast:          the shortest way on each axis (350 to 10 turns through 0)
//  FastBeyond360: the angles are moved as given (0 to 720 turns twice)
//  WorldAxisAdd:  the angles are added to the rotation about the axes of the
//                 frame it is expressed in (world for rotate, the parent's for local_rotate)
//  LocalAxisAdd:  the angles are added about the object's own axes
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// The id of a tween: none, the identity of an object (any pointer), or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    TweenId(const char* text) : kind_(text ? Kind::Text : Kind::None), text_(text ? text : "") {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    TweenId(const T* object) : kind_(object ? Kind::Pointer : Kind::None), pointer_(object) {}

    bool empty() const { return kind_ == Kind::None; }
    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.kind_ == b.kind_ && a.pointer_ == b.pointer_ && a.text_ == b.text_;
    }

private:
    enum class Kind : std::uint8_t { None, Pointer, Text };
    Kind kind_ = Kind::None;
    const void* pointer_ = nullptr;
    std::string text_;
};

namespace detail {
class Core;
}

// A cheap handle on a tween, a sequence or a delayed call. A default handle,
// or one whose tween has been killed, ignores every call and answers inactive.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Core> core) : core_(std::move(core)) {}

    // --- settings (delay and loops are fixed once a tween is in a sequence)
    Tween& set_delay(float seconds);
    // An ease replaces a curve set before; Unset keeps the curve, or takes the default ease.
    Tween& set_ease(Ease ease);
    Tween& set_ease(const AnimationCurve& curve);  // evaluated at the elapsed fraction 0..1
    Tween& set_loops(int count, LoopType type = LoopType::Restart);  // -1 endless, 0 counts as 1
    Tween& set_relative(bool relative = true);
    Tween& set_update(bool ignore_time_scale);
    Tween& set_id(TweenId id);
    Tween& set_target(Object* target);
    Tween& set_auto_kill(bool auto_kill);
    Tween& on_start(std::function<void()> callback);
    Tween& on_update(std::function<void()> callback);
    Tween& on_complete(std::function<void()> callback);
    Tween& on_kill(std::function<void()> callback);

    // --- control (a tween inside a sequence is controlled by its sequence)
    void play();            // resumes in the current direction
    void pause();
    void play_forward();
    void play_backwards();  // runs back to the start and pauses there
    void restart(bool include_delay = true);  // back to the start values, playing forward
    void rewind();          // back to the start values, paused
    void complete();        // to the end values; on_complete runs; killed when auto-kill
    void kill(bool complete = false);

    bool is_active() const;   // not killed
    bool is_playing() const;  // active, not paused, not at its end
    // Seconds moved since the delay (over every loop, or within the current one).
    float elapsed(bool include_loops = true) const;
    // Seconds of one loop, or of every loop (infinite for endless loops); the delay is not counted.
    float duration(bool include_loops = false) const;

    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

protected:
    friend class Sequence;
    std::shared_ptr<detail::Core> core_;
};

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

// A tween of a value from what the getter answers when the tween starts moving
// to `end`, over `duration` seconds. An empty getter or setter logs an error
// and gives an inactive handle.
template <TweenValue T>
Tween to(std::function<std::type_identity_t<T>()> getter, std::function<void(std::type_identity_t<T>)> setter,
         T end, float duration);

// Calls `callback` after `seconds` of scaled (or unscaled) time, at the tween
// phase. It can carry an id (set_id) and be killed by it.
Tween delayed_call(float seconds, std::function<void()> callback, bool ignore_time_scale = false);

// Kill every running tween whose target is `target` (by identity, so it also
// reaches tweens of an object destroyed this frame) or whose id is `id`, or
// every tween of every scene. Tweens inside sequences are reached through
// their sequence only. With `complete` each is completed first (on_complete
// runs, except for endless loops). Answer how many were killed.
int kill(const Object* target, bool complete = false);
int kill_by_id(const TweenId& id, bool complete = false);
int kill_all(bool complete = false);

// The ease of tweens made from now on (Unset restores OutQuad).
void set_default_ease(Ease ease);
Ease default_ease();

} // namespace engine::tween
