/*
 * Makes two transforms pop one after the other, each from half its recorded resting scale back to
 * the full one.
 */
#include "ui/animation/UnlockAnimate.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace tw = engine::tween;

ENGINE_CLASS(UnlockAnimate, engine::Behaviour, "UnlockAnimate") {
    c.method("shake", &UnlockAnimate::shake);
    c.method("Play1", &UnlockAnimate::Play1);
    c.method("Play2", &UnlockAnimate::Play2);
}

void UnlockAnimate::start() {
    if (list.size() > 0 && list[0]) s1 = list[0]->local_scale();
    if (list.size() > 1 && list[1]) s2 = list[1]->local_scale();
}

void UnlockAnimate::shake() {
    invoke("Play2", 0.0f);
    invoke("Play1", 0.1f);
}

void UnlockAnimate::Play1() { pop(0, s1); }
void UnlockAnimate::Play2() { pop(1, s2); }

void UnlockAnimate::pop(std::size_t index, engine::Vector3 rest) {
    // list may hold fewer than two entries, so the index is checked before the reference.
    if (index >= list.size() || !list[index]) return;
    engine::Transform* t = list[index].get();
    // Works from the recorded scale, not the current one, so a pop during another pop does not
    // shrink the element further.
    t->set_local_scale(rest * 0.5f);
    tw::scale(t, rest, 0.5f).set_ease(tw::Ease::OutElastic);
}
