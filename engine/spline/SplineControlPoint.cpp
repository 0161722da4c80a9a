/*
 * Answers a control point's questions about itself by way of the spline that owns it: its place in
 * the list, its position in spline space and the curve's direction there. Without a spline it
 * falls back to its own transform.
 */
#include "engine/spline/SplineControlPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

namespace engine {

ENGINE_CLASS(SplineControlPoint, Component, "SplineControlPoint") {}

bool SplineControlPoint::is_first() const { return spline() && index_ == 0; }

bool SplineControlPoint::is_last() const { return spline() && index_ == spline()->control_point_count() - 1; }

Vector3 SplineControlPoint::local_position() const {
    Spline* s = spline();
    if (!s) return transform()->local_position();
    // Goes through world space, so the result is in the spline's space even if the object is not
    // its direct child.
    return s->transform()->inverse_transform_point(transform()->position());
}

void SplineControlPoint::set_local_position(const Vector3& p) {
    Spline* s = spline();
    if (!s) {
        transform()->set_local_position(p);
        return;
    }
    transform()->set_position(s->transform()->transform_point(p));
    s->set_dirty();
}

Vector3 SplineControlPoint::world_position() const { return transform()->position(); }

Vector3 SplineControlPoint::forward() const {
    Spline* s = spline();
    if (!s || s->length() <= 0) return transform()->forward();
    // A last point starts no segment, so it takes the end of the one before: with 4 points, index
    // 3 uses segment 2 at 1.0 and index 1 uses segment 1 at 0.0.
    const SplineSegment* seg = s->segment(std::min(index_, s->segment_count() - 1));
    if (!seg) return transform()->forward();
    return glm::normalize(s->transform()->transform_vector(seg->tangent(index_ < s->segment_count() ? 0.0f : 1.0f)));
}

} // namespace engine
