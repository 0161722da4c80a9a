/*
 * Turns a UI rectangle between two local rotations, from the component's start until it is
 * destroyed or EndTween is called.
 */
#include "ui/animation/RotationAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

ENGINE_CLASS(RotationAnimation, engine::Behaviour, "RotationAnimation") {
    c.field("delay", &RotationAnimation::delay);
    c.field("duration", &RotationAnimation::duration);
    c.field("loopCount", &RotationAnimation::loopCount);
    c.method("StartTween", &RotationAnimation::StartTween);
    c.method("EndTween", &RotationAnimation::EndTween);
}

void RotationAnimation::start() { StartTween(); }

void RotationAnimation::on_destroy() { EndTween(); }

void RotationAnimation::StartTween() {
    // Without this kill a second StartTween would leave two tweens writing the same rotation.
    EndTween();
    engine::RectTransform* rect = item.get();
    if (!rect) return;
    // Applied before the tween is built, so the rectangle already shows startValue during the
    // delay.
    rect->set_local_euler_angles(startValue);
    tw::local_rotate(rect, endValue, duration, rotateMode)
        .set_loops(loopCount, loopType)
        .set_update(true)
        .set_ease(easeType)
        .set_delay(delay);
}

void RotationAnimation::EndTween() {
    if (item) tw::kill(item.get());
}
