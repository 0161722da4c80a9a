/*
 * Stores a colour as three parallel curves and reads it back by evaluating each at the same time.
 * Edits go through DayTimeData's key helpers for all three channels, so these keep keys at the
 * same times.
 */
#include "world/daytime/ColorCurveData.h"

#include "world/daytime/DayTimeData.h"

engine::Color ColorCurveData::GetColor(float t) const { return {R.evaluate(t), G.evaluate(t), B.evaluate(t), 1.0f}; }

void ColorCurveData::AddColor(const engine::Color& color, float t) {
    DayTimeData::AnimationCurveAddKey(R, t, color.r);
    DayTimeData::AnimationCurveAddKey(G, t, color.g);
    DayTimeData::AnimationCurveAddKey(B, t, color.b);
}

void ColorCurveData::DeleteColor(float t) {
    DayTimeData::AnimationCurveDeleteKey(R, t);
    DayTimeData::AnimationCurveDeleteKey(G, t);
    DayTimeData::AnimationCurveDeleteKey(B, t);
}

void ColorCurveData::Clear() {
    R = {};
    G = {};
    B = {};
}
