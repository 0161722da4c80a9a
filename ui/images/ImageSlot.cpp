/*
 * Drives a gauge in two steps: FreshInfo turns a value into the target fraction and moves the
 * target markers at once, then update brings the shown fraction after it and redraws through
 * FreshPercentInfo. maxSlot has to be set before FreshInfo, as Init does, because values are
 * divided by it. Once the two fractions are equal, update stops the fill tweens and does no more
 * drawing.
 */
#include "ui/images/ImageSlot.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(ImageSlot, engine::Behaviour, "ImageSlot") {
    c.field("maxSlot", &ImageSlot::maxSlot);
    c.field("targetSlot", &ImageSlot::targetSlot);
    c.field("currentSlot", &ImageSlot::currentSlot);
    c.field("targetPercent", &ImageSlot::targetPercent);
    c.field("currentPercent", &ImageSlot::currentPercent);
    c.method("FreshPercentInfo", &ImageSlot::FreshPercentInfo);
}

void ImageSlot::Init(float max, float target) {
    currentSlot = 0;
    maxSlot = max;
    targetSlot = target;
    // The goal is marked as a share of the maximum: a target of 50 out of 200 fills 0.25.
    if (targetMaxImage) targetMaxImage->set_fill_amount(target / max);
    FreshInfo(0, true);
}

void ImageSlot::FreshInfo(float currentValue, bool refreshImmediately) {
    currentSlot = currentValue;
    targetPercent = engine::math::clamp01(currentValue / maxSlot);
    if (currentTargetImage) currentTargetImage->set_fill_amount(targetPercent);
    if (targetPoleImage)
        targetPoleImage->transform()->set_local_position(
            engine::math::lerp(targetPoleStartLocalPosition, targetPoleEndLocalPosition, targetPercent));
    if (refreshImmediately) {
        currentPercent = targetPercent;
        FreshPercentInfo();
    }
}

std::string ImageSlot::format(float value) const {
    int digits = 0;
    // "f2" prints 1.5 as 1.50; a lone "f" or another letter gives no decimals.
    if (strFormat.size() > 1 && (strFormat[0] == 'f' || strFormat[0] == 'F'))
        digits = std::atoi(strFormat.c_str() + 1);
    std::string out = fmt::format("{:.{}f}", value, digits);
    // With no decimals, -0.3 prints as "-0".
    if (out == "-0") out = "0";
    return out;
}

void ImageSlot::FreshPercentInfo() {
    if (text) {
        // The flags are tested in this order, so the percent flag wins if several are set. The
        // slot numbers show the new value on the first step, while the fraction is still moving.
        if (onlyShowPercent)
            text->set_text(format(currentPercent) + trail);
        else if (onlyShowCurrent)
            text->set_text(format(currentSlot) + trail);
        else if (onlyShowTotal)
            text->set_text(format(targetSlot) + trail);
        else
            text->set_text(head + format(currentSlot) + middle + format(targetSlot) + trail);
    }
    if (currentImage) currentImage->set_fill_amount(currentPercent);
    if (currentPoleImage)
        currentPoleImage->transform()->set_local_position(
            engine::math::lerp(targetPoleStartLocalPosition, targetPoleEndLocalPosition, currentPercent));
    if (colorChangeImage) colorChangeImage->set_color(engine::math::lerp(normalColor, warningColor, currentPercent));
    if (rotationPointer)
        rotationPointer->set_local_euler_angles(engine::math::lerp(
            targetRotationPointerStartRotation, targetRotationPointerEndRotation, currentPercent));
}

void ImageSlot::ToggleWarning(bool warnFlag) {
    if (!warningImage) return;
    engine::Transform* t = warningImage->transform();
    const engine::Vector3 scale = warnFlag ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
    if (t->local_scale() != scale) t->set_local_scale(scale);
    // The countdown runs in warning frames alone and keeps its rest between warnings: of 2
    // seconds, a warning of 1.5 leaves 0.5 for the next.
    if (!warnFlag || warningTimeLeft <= 0) return;
    warningTimeLeft -= engine::Time::delta_time();
    if (warningTimeLeft <= 0 && warningTween && !warningTween->isTweening) warningTween->Show();
}

void ImageSlot::ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray, bool tweenFlag) {
    for (const auto& tween : targetTweenArray) {
        if (!tween) continue;
        if (tweenFlag) {
            if (!tween->isTweening) tween->Show();
        } else if (tween->isTweening) {
            tween->SetHide();
        }
    }
}

void ImageSlot::update() {
    if (warningImage)
        ToggleWarning(currentPercent >= warningFillValue.x && currentPercent <= warningFillValue.y);
    // The shown fraction starts at -1 and the target at 0, so the first update draws the gauge
    // even if no value was given.
    if (currentPercent == targetPercent) {
        ToggleFillTweening(upFillTweening, false);
        ToggleFillTweening(downFillTweening, false);
        return;
    }
    // The speed is in whole gauges per second: at 0.5 a full sweep takes two seconds; at the
    // default 100 a frame of 0.016 seconds allows 1.6, so the gauge arrives at once.
    const float step = maxDelataSpeed * engine::Time::delta_time();
    if (currentPercent < targetPercent)
        currentPercent = std::min(targetPercent, currentPercent + step);
    else
        currentPercent = std::max(targetPercent, currentPercent - step);
    FreshPercentInfo();
    ToggleFillTweening(targetPercent < currentPercent ? downFillTweening : upFillTweening, true);
}
