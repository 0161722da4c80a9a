#pragma once
// The city's traffic lanes, one lane each side of every street's centre line,
// driving on the right.

#include <vector>

#include "world/traffic/TrafficLaneBuilder.h"

namespace content {

// Lanes as waypoint polylines with the lanes each leads into.
std::vector<TrafficLane> CityTrafficLanes();

} // namespace content
