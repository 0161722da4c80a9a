#pragma once
// One side of a crossing: the lanes that leave the crossing on that side
// (start links, pointInList) and those that arrive on it (end links,
// pointOutList), in lane order, and the crossings at the far ends of its roads.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class TrafficCross;
class TrafficCrossPointInfo;

class RoadDirection {
public:
    RoadDirection() = default;
    // Sorts the links into start and end links, then into lane order (authoring).
    explicit RoadDirection(std::vector<engine::Ref<TrafficCrossPointInfo>> crossPoints);

    std::vector<engine::Ref<TrafficCrossPointInfo>> pointInList;
    std::vector<engine::Ref<TrafficCrossPointInfo>> pointOutList;
    std::vector<engine::Ref<TrafficCrossPointInfo>> allPoints;
    std::vector<engine::Ref<TrafficCross>> crossList;

    // The road starts on this side (a start link on its first control point).
    bool IsPointInConnect(const engine::Spline* road) const;
    // The road ends on this side (an end link on its last control point).
    bool IsPointOutConnect(const engine::Spline* road) const;
    bool ConnectedCross(const TrafficCross* nextCross) const;
    bool ContainsRoad(const engine::Spline* road) const;
    engine::Vector3 RoadCenterPosition() const;
    void SortLanesIndex();
    // -sign of the difference of the centre's x in the local frames of the two links.
    static int LaneCompare(TrafficCrossPointInfo* pointA, TrafficCrossPointInfo* pointB,
                           const engine::Vector3& centerPosition);
    // Appends this side's roads to `nextCross`: forward the roads leaving here
    // towards it, backward those arriving here from it.
    void ConnectedRoads(const TrafficCross* nextCross, std::vector<engine::Spline*>& roadList, bool forwardFlag) const;
    // The crossings at the far ends of this side's roads, each once (kept
    // while the game runs unless forceFresh).
    const std::vector<engine::Ref<TrafficCross>>& ConnectedCross(bool forceFresh);
    // The roads of allPoints, each once, in order of first appearance.
    std::vector<engine::Spline*> GetRoads() const;
};
