#pragma once
// What the road builder needs of a traffic waypoint: whether it is an
// in-point, the waypoint after it in its chain, the waypoints a chain end
// branches to, and its position. Traffic's waypoint component implements it.

#include <vector>

#include "engine/core/Math.h"

class RoadWaypoint {
public:
    virtual ~RoadWaypoint() = default;
    virtual bool WaypointIsIn() const = 0;
    virtual RoadWaypoint* WaypointNext() const = 0;
    virtual std::vector<RoadWaypoint*> WaypointBranches() const = 0;
    virtual engine::Vector3 WaypointPosition() const = 0;
};
