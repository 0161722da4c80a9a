/*
 * Eases a shown fraction toward a target and draws it through whichever indicators are set. Fill
 * stores the snapped target and takes the first step, update takes further ones through
 * FreshProcess, and ShowProcess maps the result onto each indicator's own start and end values.
 */
#include "garage/ProcessBar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(ProcessBar, engine::Behaviour, "ProcessBar") {
    c.field("currentProces", &ProcessBar::currentProces);
    c.field("targetProcess", &ProcessBar::targetProcess);
    c.field("withoutTween", &ProcessBar::withoutTween);
    c.field("useLerp", &ProcessBar::useLerp);
    c.field("tweenMoveSpeed", &ProcessBar::tweenMoveSpeed);
    c.field("unit", &ProcessBar::unit);
    c.method("Fill", static_cast<void (ProcessBar::*)(float)>(&ProcessBar::Fill));
    c.method("FreshProcess", &ProcessBar::FreshProcess);
}

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vector3 lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
} // namespace

void ProcessBar::Fill(float value) {
    // A unit of zero or less would break the division below, so it is replaced for good.
    if (unit <= 0) unit = 0.001f;
    // With a unit of 0.25, a value of 0.4 gives 1.6 units, rounds to 2 and becomes a target of
    // 0.5.
    targetProcess = unit * static_cast<float>(std::nearbyint(value / unit));
    FreshProcess();
}

void ProcessBar::FreshProcess() {
    // The initial -1 marks a bar that has shown nothing yet, so its first value appears without
    // easing.
    if (currentProces < 0 || withoutTween) {
        currentProces = targetProcess;
    } else {
        // The default speed of 100 gives a step of 2 in a 0.02 s frame, more than the whole 0..1
        // range, so visible easing needs a much lower speed.
        const float step = tweenMoveSpeed * engine::Engine::current().time().unscaled_delta_time();
        // Here the step is a share of the remaining distance, capped at 1 so that a long frame
        // cannot overshoot.
        if (useLerp) {
            currentProces = lerp(currentProces, targetProcess, std::min(step, 1.0f));
        } else if (std::fabs(targetProcess - currentProces) <= step) {
            currentProces = targetProcess;
        } else {
            currentProces += targetProcess > currentProces ? step : -step;
        }
    }
    ShowProcess(currentProces);
}

void ProcessBar::update() {
    if (!withoutTween || currentProces != targetProcess) FreshProcess();
}

void ProcessBar::ShowProcess(float value) {
    // Only the drawn value is clamped: a currentProces of 1.4 shows as full and has to ease below
    // 1 before the bar visibly shrinks.
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (slotImage) slotImage->set_fill_amount(lerp(fillAcountRange.x, fillAcountRange.y, v));
    if (positionIndicator) positionIndicator->set_local_position(lerp(startPosition, endPosition, v));
    if (rotationIndicator) rotationIndicator->set_local_euler_angles(lerp(startEuler, endEuler, v));
    if (scaleIndicator) scaleIndicator->set_local_scale(lerp(startScale, endScale, v));
    if (canvasGroupAlphaIndication) canvasGroupAlphaIndication->set_alpha(lerp(alphaValues.x, alphaValues.y, v));
    if (colorIndication)
        colorIndication->set_color({lerp(startColor.r, endColor.r, v), lerp(startColor.g, endColor.g, v),
                                    lerp(startColor.b, endColor.b, v), lerp(startColor.a, endColor.a, v)});
}

void ProcessBar::Fill(ProcessBar* bar, float value) {
    if (bar) bar->Fill(value);
}

void ProcessBar::Fill(const std::vector<engine::Ref<ProcessBar>>& bars, float value) {
    for (const auto& b : bars) Fill(b.get(), value);
}
