#pragma once
// A lane link: sits on the first or last control point of a road and names the
// crossing at that road end, with the control points a mover may continue to
// from here (nextPoints) and those that lead here (prePoints).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineControlPoint.h"

class TrafficCross;

class TrafficCrossPointInfo : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficCrossPointInfo)
public:
    TrafficCrossPointInfo() = default;

    engine::Ref<engine::SplineControlPoint> _controlPoint;
    engine::Ref<TrafficCross> targetTrafficCross;
    std::vector<engine::Ref<engine::SplineControlPoint>> nextPoints;
    std::vector<engine::Ref<engine::SplineControlPoint>> prePoints;

    // The control point this link sits on, looked up on the link's own object on first use.
    engine::SplineControlPoint* controlPoint();

    // The lane link of a control point: an interior point loses its link; a
    // road end keeps its link (emptied of next and previous points with
    // `clearflag`) or gets a new one naming no crossing.
    static TrafficCrossPointInfo* GetTrafficCrossPointInfo(engine::SplineControlPoint* segment, bool clearflag);

    // A random entry of nextPoints; none when it is empty.
    engine::SplineControlPoint* GetNextTarget() const;
    // Links this point to `next`: next follows here, here leads to next.
    void AddNextSegments(TrafficCrossPointInfo* next);
    void ClearPoints();
    // Authoring reset: stores the control point found on the object.
    void Reset();
};
