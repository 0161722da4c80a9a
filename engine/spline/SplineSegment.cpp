/*
 * Evaluates one straight or cubic Bezier piece by fraction of its length. The constructor measures
 * a Bezier curve into a cumulative table; u_at and local_f_at read that table to convert between
 * length fraction and curve parameter u, which do not advance evenly together. Position and
 * tangent queries convert first and then evaluate the polynomial, while the nearest-point search
 * works in u and converts its answer back.
 */
#include "engine/spline/SplineSegment.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kTableSteps = 64;  // arc-length samples of a Bezier segment
}

SplineSegment::SplineSegment(int index, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                             SplineInterpolation mode, float start_distance)
    : index_(index), p_{p0, p1, p2, p3}, mode_(mode), start_distance_(start_distance) {
    // A straight piece needs no table and leaves it empty, so the conversions must return before
    // reading it in this mode.
    if (mode_ == SplineInterpolation::Linear) {
        length_ = glm::length(p3 - p0);
        return;
    }
    // Cumulative chord lengths of a fine subdivision, refined by Simpson's rule
    // on the speed over each step (exact enough for road-sized curves).
    table_.resize(kTableSteps + 1);
    table_[0] = 0;
    for (int k = 1; k <= kTableSteps; ++k) {
        const float a = static_cast<float>(k - 1) / kTableSteps, b = static_cast<float>(k) / kTableSteps;
        const float m = 0.5f * (a + b);
        const float step = (glm::length(derivative_at(a)) + 4 * glm::length(derivative_at(m)) +
                            glm::length(derivative_at(b))) * (b - a) / 6.0f;
        // Each step adds a length that is not negative, so the table never decreases, which the
        // binary search in u_at relies on.
        table_[static_cast<std::size_t>(k)] = table_[static_cast<std::size_t>(k - 1)] + step;
    }
    length_ = table_.back();
}

Vector3 SplineSegment::curve_at(float u, SplineInterpolation mode) const {
    if (mode == SplineInterpolation::Linear) return p_[0] + (p_[3] - p_[0]) * u;
    const float v = 1 - u;
    return p_[0] * (v * v * v) + p_[1] * (3 * v * v * u) + p_[2] * (3 * v * u * u) + p_[3] * (u * u * u);
}

Vector3 SplineSegment::derivative_at(float u) const {
    if (mode_ == SplineInterpolation::Linear) return p_[3] - p_[0];
    const float v = 1 - u;
    return (p_[1] - p_[0]) * (3 * v * v) + (p_[2] - p_[1]) * (6 * v * u) + (p_[3] - p_[2]) * (3 * u * u);
}

// Finds the table interval holding the wanted length and interpolates inside it. For a target of 5
// between table_[31] = 4.8 and table_[32] = 5.2, frac is 0.5 and u is 31.5 / 64, about 0.492.
float SplineSegment::u_at(float local_f) const {
    local_f = std::clamp(local_f, 0.0f, 1.0f);
    if (mode_ == SplineInterpolation::Linear || length_ <= 0) return local_f;
    const float target = local_f * length_;
    auto it = std::lower_bound(table_.begin(), table_.end(), target);
    if (it == table_.begin()) return 0;
    if (it == table_.end()) return 1;
    const auto k = static_cast<std::size_t>(it - table_.begin());
    const float l0 = table_[k - 1], l1 = table_[k];
    const float frac = l1 > l0 ? (target - l0) / (l1 - l0) : 0;
    return (static_cast<float>(k - 1) + frac) / kTableSteps;
}

float SplineSegment::local_f_at(float u) const {
    u = std::clamp(u, 0.0f, 1.0f);
    if (mode_ == SplineInterpolation::Linear || length_ <= 0) return u;
    const float x = u * kTableSteps;
    // At u = 1, x is 64; capping k at 63 keeps k + 1 inside the table, and frac becomes 1.
    const auto k = std::min(static_cast<std::size_t>(x), static_cast<std::size_t>(kTableSteps - 1));
    const float frac = x - static_cast<float>(k);
    return (table_[k] + (table_[k + 1] - table_[k]) * frac) / length_;
}

Vector3 SplineSegment::local_position(float local_f) const { return curve_at(u_at(local_f), mode_); }

Vector3 SplineSegment::local_position(float local_f, SplineInterpolation mode) const {
    return curve_at(mode == SplineInterpolation::Linear ? std::clamp(local_f, 0.0f, 1.0f) : u_at(local_f), mode);
}

Vector3 SplineSegment::tangent(float local_f) const {
    Vector3 d = derivative_at(u_at(local_f));
    // A zero handle makes the derivative vanish at its end of the curve, so the straight line
    // between the ends gives the direction instead. Coincident ends fall through to +Z.
    if (glm::length(d) < 1e-6f) d = p_[3] - p_[0];
    const float l = glm::length(d);
    return l > 1e-6f ? d / l : Vector3(0, 0, 1);
}

float SplineSegment::nearest_local_f(const Vector3& p) const {
    if (mode_ == SplineInterpolation::Linear) {
        const Vector3 d = p_[3] - p_[0];
        const float dd = glm::dot(d, d);
        if (dd <= 0) return 0;
        // Projects the point onto the line and clamps to its ends: from (0,0,0) to (10,0,0), the
        // point (4,3,0) gives 40 / 100 = 0.4.
        return std::clamp(glm::dot(p - p_[0], d) / dd, 0.0f, 1.0f);
    }
    // The best sample, then a shrinking search around it.
    float best_u = 0, best = std::numeric_limits<float>::max();
    for (int k = 0; k <= kTableSteps; ++k) {
        const float u = static_cast<float>(k) / kTableSteps;
        const Vector3 q = curve_at(u, mode_) - p;
        const float d = glm::dot(q, q);
        if (d < best) best = d, best_u = u;
    }
    float step = 1.0f / kTableSteps;
    for (int it = 0; it < 24; ++it) {
        step *= 0.5f;
        // Both candidates are computed from best_u as it stood when the round began. A move is
        // kept only if it gets closer, so the result is never farther than the best sample.
        for (float u : {best_u - step, best_u + step}) {
            if (u < 0 || u > 1) continue;
            const Vector3 q = curve_at(u, mode_) - p;
            const float d = glm::dot(q, q);
            if (d < best) best = d, best_u = u;
        }
    }
    return local_f_at(best_u);
}

} // namespace engine
