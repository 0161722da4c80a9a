#pragma once
// One control point of a spline: a child object of the spline's object whose
// local position is the point, with two Bezier handles (offsets from the point
// in the spline's local space; only the Bezier mode reads them). Other
// components (lane links, waypoints) may sit on the same object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Spline;

class SplineControlPoint : public Component {
    ENGINE_COMPONENT(SplineControlPoint)
public:
    SplineControlPoint() = default;

    Vector3 inTangent{0, 0, 0};   // handle towards the previous point
    Vector3 outTangent{0, 0, 0};  // handle towards the next point

    // The spline this point belongs to (none once removed from it).
    Spline* spline() const { return spline_.get(); }
    // Position in the spline's list, -1 when it belongs to none.
    int index() const { return index_; }
    bool is_first() const;
    bool is_last() const;

    // In the spline's local space (the object's position relative to the spline).
    Vector3 local_position() const;
    void set_local_position(const Vector3& p);
    Vector3 world_position() const;
    // The spline's tangent at this point, in world space, normalised.
    Vector3 forward() const;

private:
    friend class Spline;
    Ref<Spline> spline_;
    int index_ = -1;
};

} // namespace engine
