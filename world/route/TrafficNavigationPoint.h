#pragma once
// One tracked end of a route request: the object it follows and its
// attachment to the road graph (crossing, road, nearest position on the road
// and the control point starting the segment that holds it), with what it was
// at the last refresh so that the request update sees moves and changes.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

class TrafficCross;
class TrafficNavigationSpecialRoads;
class TrafficNavigationSpecialArea;

class TrafficNavigationPoint {
public:
    TrafficNavigationPoint() = default;
    explicit TrafficNavigationPoint(engine::Transform* tracked) : point(tracked) {}

    float moveOffset = 1;
    engine::Ref<engine::Transform> point;
    engine::Vector3 prePosition{0, 0, 0};
    engine::Ref<TrafficNavigationSpecialRoads> specialRoad;
    engine::Ref<TrafficNavigationSpecialArea> specialArea;
    engine::Ref<TrafficCross> nearstCross;
    engine::Ref<TrafficCross> oldNearstCross;
    std::vector<engine::Ref<TrafficCross>> nearRangeCrossList;
    engine::Ref<engine::Spline> nearstRoad;
    engine::Ref<engine::Spline> oldNearstRoad;
    engine::Ref<engine::SplineControlPoint> nearstControlPoint;
    engine::Vector3 nearstWorldPosition{0, 0, 0};
    float tf = 0;
    bool updateRoad = true;
    bool updateQuickRoad = true;

    engine::Vector3 PointPosition() const;
    // The special area's stand-in point while the end is inside one.
    engine::Vector3 navigationPosition() const;
    int pointIndexBackward() const;
    int pointIndexForward() const { return pointIndexBackward() + 1; }

    bool CheckPositionChange() const;
    bool CheckNavigationCrossChange() const;
    bool CheckNavigationRoadChange() const;
    void FreshInfo();
    bool IsPointInConnect() const;
    bool IsPointOutConnect() const;
    bool ConnectedCross(const TrafficCross* nextCross) const;
    TrafficCross* ConnectedCross() const;
    engine::Spline* GetInverseConnectedRoad() const;
    // Moves the attachment onto another road (the polyline builder's inverse step).
    void FreshInverRoadInfo(engine::SplineControlPoint* nearstPoint, const engine::Vector3& worldNearstPoint,
                            float targetTf);
};
