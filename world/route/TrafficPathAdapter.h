#pragma once
// The road builder (an authoring tool; the game never calls it): walks the
// traffic waypoint chains from every branch target to a chain end and makes
// one linear road spline per chain, for the road graph.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

class RoadWaypoint;

class TrafficPathAdapter : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficPathAdapter)
public:
    TrafficPathAdapter() = default;

    engine::Ref<engine::Transform> roadParent;
    std::vector<engine::Ref<engine::Spline>> roads;
    float minPointOffset = 1;

    using Chain = std::vector<RoadWaypoint*>;

    void Reset();
    void ClearRoads();
    void CreateRoadsFromInfoPoint();
    static bool IsRoadEndPoint(const RoadWaypoint* lastOne);
    // Extends every chain by one step; a chain end branching several ways is
    // replaced by one copy per branch, at the end of the list.
    static void GetNextPaths(std::vector<Chain>& pathList);
    engine::Spline* CreateRoads(const Chain& pointList, float minOffset);
};
