#pragma once
// A link at the end of a pedestrian path: the control points (on other paths)
// a walker may go on to from the control point this sits on.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineControlPoint.h"

class TrafficPointInfo : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficPointInfo)
public:
    TrafficPointInfo() = default;

    std::vector<engine::Ref<engine::SplineControlPoint>> nextSegments;

    // A random existing entry; none when there is none.
    engine::SplineControlPoint* GetNextTarget() const;
};
