#pragma once
// The passenger side of a bus template: the doors on the right-hand side
// (one on a short bus, front and middle otherwise) with their outside paths,
// the detours round the front for people on the far side, the in-door and
// out-door points, the aisle with its rows of seats (two each side, fewer by
// the doors), the seat manager with the walks to every seat worked out, an
// invisible floor passengers walk on, and the boarding component on the
// contact box "ParkCube".

namespace engine {
class GameObject;
}

namespace content {

// length and width of the body, floor its height above the root, all in metres.
void build_bus_passengers(engine::GameObject& root, engine::GameObject& park_cube, float length, float width,
                          float floor);

} // namespace content
