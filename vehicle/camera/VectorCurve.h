#pragma once
// Three keyframed curves, one per axis, each the identity on [0, 1] at first.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

class VectorCurve {
public:
    engine::AnimationCurve x = engine::AnimationCurve::linear(0, 0, 1, 1);
    engine::AnimationCurve y = engine::AnimationCurve::linear(0, 0, 1, 1);
    engine::AnimationCurve z = engine::AnimationCurve::linear(0, 0, 1, 1);

    void SetCurve(const engine::AnimationCurve& c) { x = y = z = c; }
    engine::Vector3 Evaluate(float t) const { return {x.evaluate(t), y.evaluate(t), z.evaluate(t)}; }
    // b takes a's key times and values key by key; keys of a that b lacks are added with their tangents.
    static void CopyCurveAttribute(const engine::AnimationCurve& a, engine::AnimationCurve& b);
};
