#pragma once
// A spline through control points (child objects with SplineControlPoint),
// linear or cubic Bezier, measured by length: a parameter tf of 0..1 runs
// from the first control point to the last in proportion to the length.
//
// Control points may be moved freely; the spline's segments and lengths are
// those of its last recompute. set_dirty marks it for a recompute and every
// query recomputes a dirty spline first. The component may be switched off
// (enabled false) once computed: queries keep answering, only its own
// per-frame work stops.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/spline/SplineSegment.h"

namespace engine {

class Spline : public Behaviour {
    ENGINE_COMPONENT(Spline)
public:
    Spline() = default;
    Spline(const Spline& other);

    SplineInterpolation interpolation = SplineInterpolation::Linear;
    // A closed spline runs on from its last control point back to its first (read by authoring tools).
    bool closed = false;
    // Size of control-point handles in authoring views (shared by all splines).
    static float controlPointGizmoSize;

    // --- control points
    // Appends a control point at a position in the spline's local space.
    SplineControlPoint* add_control_point(const Vector3& local_position);
    // Inserts one before `index` (index = count appends).
    SplineControlPoint* insert_control_point(int index, const Vector3& local_position);
    // Removes the point and destroys its object; later points move down one index.
    void remove_control_point(int index);
    int control_point_count() const { return static_cast<int>(points_.size()); }
    SplineControlPoint* control_point(int index) const;
    std::vector<SplineControlPoint*> control_points() const;
    SplineControlPoint* first_control_point() const { return control_point(0); }
    SplineControlPoint* last_control_point() const { return control_point(control_point_count() - 1); }
    // Sets each point's handles to a smooth curve through its neighbours
    // (a third of the way to them along the neighbours' chord).
    void auto_tangents();

    // --- computing
    void set_dirty() { dirty_ = true; }
    bool is_dirty() const { return dirty_; }
    void recompute();

    // --- measuring (a dirty spline recomputes first)
    float length() const;
    int segment_count() const;
    const SplineSegment* segment(int index) const;
    // The segment holding a distance from the start (clamped to the spline) and
    // the distance left inside it; none for a spline without segments.
    const SplineSegment* segment_at_distance(float distance, float* local_distance = nullptr) const;
    // The segment holding a parameter and the local parameter inside it.
    const SplineSegment* segment_at(float tf, float* local_f = nullptr) const;
    // Parameter of a distance from the start, and back.
    float distance_to_tf(float distance) const;
    float tf_to_distance(float tf) const;

    // --- evaluating (local space unless named world)
    Vector3 local_position(float tf) const;
    Vector3 world_position(float tf) const;
    Vector3 local_position_at_distance(float distance) const;
    // Unit tangent and a fast up direction (the spline's up made perpendicular
    // to the tangent), in world space.
    Vector3 tangent(float tf) const;
    Vector3 up(float tf) const;
    // Parameter of the spline's position nearest to a local point; the position
    // goes to `nearest`. -1 (and the origin) for a spline without segments.
    float nearest_local_tf(const Vector3& local_point, Vector3* nearest = nullptr) const;
    float nearest_world_tf(const Vector3& world_point, Vector3* nearest_world = nullptr) const;
    // The box around the control points, in local space (centre and size).
    void local_bounds(Vector3& centre, Vector3& size) const;

private:
    friend class SplineControlPoint;
    void ensure() const;
    void renumber();

    std::vector<Ref<SplineControlPoint>> points_;
    mutable std::vector<SplineSegment> segments_;
    mutable float length_ = 0;
    mutable bool dirty_ = true;
};

} // namespace engine
