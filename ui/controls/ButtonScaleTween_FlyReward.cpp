/*
 * Grows a button on press and restores it on release or exit. Each handler first lets
 * CheckScaleValue settle the two scales, then DOScale tweens to one of them.
 */
#include "ui/controls/ButtonScaleTween_FlyReward.h"

#include "engine/tween/TransformTweens.h"

ENGINE_CLASS(ButtonScaleTween_FlyReward, engine::Behaviour, "ButtonScaleTween_FlyReward") {
    c.field("isRelative", &ButtonScaleTween_FlyReward::isRelative);
    c.field("hasCaculateScaleValue", &ButtonScaleTween_FlyReward::hasCaculateScaleValue);
    c.field("tweenTime", &ButtonScaleTween_FlyReward::tweenTime);
    c.field("ease", &ButtonScaleTween_FlyReward::ease);
    c.method("CheckScaleValue", &ButtonScaleTween_FlyReward::CheckScaleValue);
}

void ButtonScaleTween_FlyReward::CheckScaleValue() {
    // Done once: a later reading could catch the button in mid-tween and take an enlarged scale as
    // its resting one.
    if (hasCaculateScaleValue || !isRelative) return;
    const engine::Vector3 s = transform()->local_scale();
    // Must come before oldScale is overwritten. With a button scale of 2, oldScale 1 and
    // scaleTarget 1.1, the target becomes 2.2 and oldScale 2.
    scaleTarget = s * scaleTarget / oldScale;
    oldScale = s;
    hasCaculateScaleValue = true;
}

void ButtonScaleTween_FlyReward::DOScale(const engine::Vector3& value) {
    engine::Transform* target = animRoot ? animRoot.get() : transform();
    engine::tween::scale(target, value, tweenTime).set_ease(ease).set_update(true);
}

void ButtonScaleTween_FlyReward::on_pointer_down(engine::PointerEventData&) {
    CheckScaleValue();
    DOScale(scaleTarget);
}

void ButtonScaleTween_FlyReward::on_pointer_up(engine::PointerEventData&) {
    CheckScaleValue();
    DOScale(oldScale);
}

void ButtonScaleTween_FlyReward::on_pointer_exit(engine::PointerEventData&) {
    CheckScaleValue();
    DOScale(oldScale);
}
