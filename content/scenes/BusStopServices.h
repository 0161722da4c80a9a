#pragma once
// What a level scene needs for its bus stops: the container with the
// passenger template source, the bus ambience (chatter loop, get-on and
// get-off clips, the music dip), the stop and door panels the bus shows, and
// the passengers' sound groups.

namespace engine {
class GameObject;
}

namespace content {

// Builds them in the scene being built; the panels go under canvas.
void build_bus_stop_services(engine::GameObject& canvas);

} // namespace content
