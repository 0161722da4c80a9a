#pragma once
// A crossing path: the chain of crossings a route passes, source crossing
// first, and the polyline built along it for a request (the crossings it
// really passes, the road points of its three legs and the world points).
// Paths handed out by the path cache are shared between requests.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class TrafficCross;
class TrafficNavigationPath;

class TrafficCrossPath {
public:
    TrafficCrossPath() = default;
    explicit TrafficCrossPath(std::vector<engine::Ref<TrafficCross>> crosses) : path(std::move(crosses)) {}

    std::vector<engine::Ref<TrafficCross>> path;
    std::vector<engine::Ref<TrafficCross>> availableCrossList;
    std::vector<engine::Ref<engine::SplineControlPoint>> startSegmentPath;
    std::vector<engine::Ref<engine::SplineControlPoint>> middleSegmentPath;
    std::vector<engine::Ref<engine::SplineControlPoint>> endSegmentPath;
    std::vector<engine::Vector3> worldPathPoints;
    float pathLength = -1;

    float GetLength();
    void CaculateCrossPathLength();
    bool CheckTrafficPath(const TrafficCross* sourceTraffic, const TrafficCross* targetTraffic) const;
    // Rebuilds the polyline for a request; without roadPathChanged the
    // crossing selection and the middle leg of the last rebuild are kept.
    void CaculatePath(TrafficNavigationPath& navigation, bool roadPathChanged);
};

using TrafficCrossPathPtr = std::shared_ptr<TrafficCrossPath>;
