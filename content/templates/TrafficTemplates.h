#pragma once
// The traffic's templates: the NPC cars "NPC/Car1".."NPC/Car3" with random
// paints, the waypoint "TrafficInfoPoint", and the player vehicle's traffic
// sphere.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// The radius of the player vehicle's traffic sphere: cars appear on the spawn
// waypoints it reaches and go once they are out of it.
inline constexpr float kTrafficSphereRadius = 45.0f;

// The sphere's layer: unnamed, and meeting only "CarCreatTrigger" and "NpcCar".
inline constexpr int kTrafficSphereLayer = 20;

// Adds the sphere trigger "CarMainTrigger" to a player vehicle template.
void AddTrafficSphere(engine::GameObject& vehicle);

// The NPC car templates' paths.
std::vector<std::string> NpcCarTemplatePaths();

} // namespace content
