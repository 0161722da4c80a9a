/*
 * Pulses a UI rectangle between two local scales, from the component's start until it is destroyed
 * or EndTween is called.
 */
#include "ui/animation/ScaleAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

ENGINE_CLASS(ScaleAnimation, engine::Behaviour, "ScaleAnimation") {
    c.field("delay", &ScaleAnimation::delay);
    c.field("duration", &ScaleAnimation::duration);
    c.field("loopCount", &ScaleAnimation::loopCount);
    c.method("StartTween", &ScaleAnimation::StartTween);
    c.method("EndTween", &ScaleAnimation::EndTween);
}

void ScaleAnimation::start() { StartTween(); }

void ScaleAnimation::on_destroy() { EndTween(); }

void ScaleAnimation::StartTween() {
    // Kill first, so that a restart leaves one tween on the rectangle and nothing overwrites the
    // scale set below.
    EndTween();
    engine::RectTransform* rect = item.get();
    if (!rect) return;
    rect->set_local_scale(startValue);
    tw::scale(rect, endValue, duration)
        .set_loops(loopCount, loopType)
        .set_update(true)
        .set_ease(easeType)
        .set_delay(delay);
}

void ScaleAnimation::EndTween() {
    // The kill goes by rectangle, so scale tweens started elsewhere on it end too.
    if (item) tw::kill(item.get());
}
