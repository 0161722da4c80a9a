/*
 * Answers pointer events with scale tweens on its own transform, all built by one helper.
 */
#include "ui/controls/ButtonScaleTween.h"

#include "engine/tween/TransformTweens.h"

ENGINE_CLASS(ButtonScaleTween, engine::Behaviour, "ButtonScaleTween") {
    c.field("tweenTime", &ButtonScaleTween::tweenTime);
    c.field("ease", &ButtonScaleTween::ease);
}

void ButtonScaleTween::scale_to(const engine::Vector3& value) {
    engine::tween::scale(transform(), value, tweenTime).set_ease(ease).set_update(true);
}

void ButtonScaleTween::on_pointer_down(engine::PointerEventData&) { scale_to(scaleTarget); }
void ButtonScaleTween::on_pointer_up(engine::PointerEventData&) { scale_to(oldScale); }
// Covers a pointer that slides off while pressed; it also runs when the pointer leaves without a
// press, tweening to oldScale.
void ButtonScaleTween::on_pointer_exit(engine::PointerEventData&) { scale_to(oldScale); }
