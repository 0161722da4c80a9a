#pragma once
// What the stop nodes share: gliding the parked bus into its bay and finding
// the bus that stopped.

namespace engine {
class GameObject;
class Component;
} // namespace engine

class BusRoadInfo;
class ParkArea;

namespace passengers {

// Glides the player's bus (the level rule's userCar) over 1 s of game time to
// the bay's centre (keeping its height) and to the centre's rotation, with
// driving held meanwhile; then its velocity is zeroed and driving given back
// as it was.
void GlideIntoBay(ParkArea& bay, engine::Component& owner);

// The bus's boarding component on the parked contact box, or none (logged).
BusRoadInfo* BusOf(engine::GameObject* target, const engine::Component& owner);

// The player's bus is walking passengers at some stop.
bool BusIsWalking();

} // namespace passengers
