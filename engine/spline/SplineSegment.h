#pragma once
// The piece of a spline between two neighbouring control points, with its
// arc-length table: a local parameter of 0..1 inside a segment is proportional
// to the length along it.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class SplineInterpolation { Linear, Bezier };

class SplineSegment {
public:
    // A segment through four Bezier points (the two ends and their handles),
    // in the spline's local space. Linear segments ignore the handles.
    SplineSegment(int index, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                  SplineInterpolation mode, float start_distance);

    int index() const { return index_; }  // index of the control point starting it
    float start_distance() const { return start_distance_; }
    float length() const { return length_; }
    SplineInterpolation interpolation() const { return mode_; }

    // Local position at a local parameter (clamped to 0..1), in the segment's
    // own mode or in the mode given.
    Vector3 local_position(float local_f) const;
    Vector3 local_position(float local_f, SplineInterpolation mode) const;
    // Unit tangent at a local parameter.
    Vector3 tangent(float local_f) const;
    // Local parameter of the segment's position nearest to a local point.
    float nearest_local_f(const Vector3& p) const;

private:
    Vector3 curve_at(float u, SplineInterpolation mode) const;  // by the curve's own parameter
    Vector3 derivative_at(float u) const;
    float u_at(float local_f) const;                            // arc length -> curve parameter
    float local_f_at(float u) const;

    int index_;
    Vector3 p_[4];
    SplineInterpolation mode_;
    float start_distance_;
    float length_ = 0;
    std::vector<float> table_;  // cumulative length at u = k / (size - 1)
};

} // namespace engine
