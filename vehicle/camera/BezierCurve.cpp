/*
 * Evaluates the path by repeated interpolation between neighbouring points; without points, the
 * object's own position is the result.
 */
#include "vehicle/camera/BezierCurve.h"

#include "engine/core/Transform.h"

ENGINE_CLASS(BezierCurve, engine::Behaviour, "BezierCurve") {}

engine::Vector3 BezierCurve::GetPointAt(float t) const {
    if (points.empty()) return transform()->position();
    t = engine::math::clamp01(t);
    // Works on a copy, as each round overwrites it: 0, 10, 20 at t = 0.5 become 5, 15, then 10.
    std::vector<engine::Vector3> work = points;
    for (std::size_t n = work.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i) work[i] = engine::math::lerp_unclamped(work[i], work[i + 1], t);
    return work.front();
}
