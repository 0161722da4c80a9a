/*
 * Slides a UI item from startValue to endValue with a tween that begins on start, can be restarted
 * or ended by hand, and is ended when the component is destroyed.
 */
#include "ui/animation/AnchorPositionAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

ENGINE_CLASS(AnchorPositionAnimation, engine::Behaviour, "AnchorPositionAnimation") {
    c.field("delay", &AnchorPositionAnimation::delay);
    c.field("duration", &AnchorPositionAnimation::duration);
    c.field("loopCount", &AnchorPositionAnimation::loopCount);
    c.method("StartTween", &AnchorPositionAnimation::StartTween);
    c.method("EndTween", &AnchorPositionAnimation::EndTween);
}

void AnchorPositionAnimation::start() { StartTween(); }

void AnchorPositionAnimation::on_destroy() { EndTween(); }

void AnchorPositionAnimation::StartTween() {
    EndTween();
    engine::RectTransform* rect = item.get();
    if (!rect) return;
    // Set before the tween is made, so the item already waits at its starting place during the
    // delay.
    rect->set_anchored_position_3d(startValue);
    tw::anchor_move_3d(rect, endValue, duration)
        .set_loops(loopCount, loopType)
        .set_update(true)
        .set_ease(easeType)
        .set_delay(delay);
}

void AnchorPositionAnimation::EndTween() {
    // The tween is found through the item, so item must still be the one it was started on.
    if (item) tw::kill(item.get());
}
