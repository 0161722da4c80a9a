#pragma once
// A colour over the hours of the day: one keyed curve per channel. The colour
// at a time is (R, G, B) with alpha 1; curves without keys give 0.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

class ColorCurveData {
public:
    engine::AnimationCurve R, G, B;

    engine::Color GetColor(float t) const;
    // A key at t in each channel (alpha is not recorded).
    void AddColor(const engine::Color& color, float t);
    // Removes the three channels' keys at exactly t.
    void DeleteColor(float t);
    void Clear();
};
