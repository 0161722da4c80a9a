#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline that
// plays, loops, pauses and is killed as one tween. Build it before its first
// step (tweens added later, or tweens that have started, are refused with a
// warning).
//
//   auto s = tween::sequence();
//   s.append(fade_in).append_interval(0.5f).append(fade_out);
//   s.on_complete([] { ... });
//
//  - append places a tween at the end of the timeline; join places it at the
//    start time of the element added last; insert at a given time. A tween's
//    own delay and loops count as part of its place; endless loops play once.
//  - Each tween takes its start value when the timeline reaches it, so a tween
//    appended after another on the same property starts where that one ended.
//  - Callbacks run when the timeline reaches their time playing forward; an
//    empty sequence completes (on_complete runs) at its first step.
//  - A sequence is linear in time unless given an ease; it loops as a whole
//    (Incremental loops run as Restart). Restart loops put every tween back to
//    its start values before the next pass; Yoyo loops run the timeline back.
//  - Tweens inside a sequence ignore their own time mode and are controlled,
//    killed and completed through the sequence; a killed sequence kills them
//    without callbacks. Sequences nest, and any number run side by side.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(float at, const Tween& tween);
    Sequence& append_interval(float seconds);
    Sequence& prepend_interval(float seconds);
    Sequence& append_callback(std::function<void()> callback);
    Sequence& insert_callback(float at, std::function<void()> callback);

private:
    friend Sequence sequence();
    explicit Sequence(std::shared_ptr<detail::Core> core) : Tween(std::move(core)) {}
};

// A new, empty sequence, playing from the next tween phase.
Sequence sequence();

} // namespace engine::tween
