#pragma once
// Lays NPC traffic lanes as waypoint chains: one chain per lane, a waypoint
// on each of the lane's points and between them at most `spacing` apart,
// each facing along the lane. A lane's last waypoint is a spawn waypoint
// whose branches are the first waypoints of the lanes a car may go on to.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class TrafficInfoPoint;

struct TrafficLane {
    std::vector<engine::Vector3> points;  // in driving order, at least two
    std::vector<int> next;                // indices of the lanes it leads into
};

class TrafficLaneBuilder {
public:
    // The lanes' chains under `parent`, one object "Lane_<i>" per lane; the
    // first waypoint of each lane (none for a lane of fewer than two points).
    static std::vector<TrafficInfoPoint*> Build(engine::GameObject& parent, const std::vector<TrafficLane>& lanes,
                                                float spacing);
};
