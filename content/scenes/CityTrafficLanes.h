#pragma once
// The city's traffic lanes, read off its road graph: one lane per one-way
// road, leading into the roads its end's lane link names.

#include <vector>

#include "world/traffic/TrafficLaneBuilder.h"

namespace engine {
class GameObject;
}

namespace content {

// NPC cars keep this far to the kerb side of a road's lane line, leaving the
// middle of the wide streets to the bus.
inline constexpr float kKerbSide = 2.5f;

// The lanes of the road graph under `root` ("RoadGraph").
std::vector<TrafficLane> CityTrafficLanes(engine::GameObject& root);

} // namespace content
