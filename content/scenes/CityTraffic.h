#pragma once
// What lives on the city's streets: the waypoint chains of the NPC traffic on
// every lane. The city scene's builder calls BuildCityTraffic under its root;
// the level scene's builder calls BuildLevelTraffic for its traffic system.

#include <string>

namespace engine {
class GameObject;
}

namespace content {

void BuildCityTraffic(engine::GameObject& root);

// Whether the career level about to be played (the user row's level on the
// first map) has cars on its streets.
bool CareerLevelHasTraffic();

// The level's traffic system with the NPC car templates: cars in free rides
// and in the career levels with traffic.
void BuildLevelTraffic();

// " cars <n> pedestrians <m>": the NPC cars and the pedestrians shown now, for
// the summary line ("" outside a level with traffic).
std::string TrafficSummary();

} // namespace content
