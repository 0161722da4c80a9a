#pragma once
// The level HUD's minimap: the window with its top-down picture of the city,
// the bus and the mission target as markers and the city's blocks; a tap
// opens the big map (the game pauses), its X closes it. The route guidance
// draws its line on it (see IngameRoute.h).

namespace engine {
class GameObject;
}

namespace content {

// Builds the minimap under the canvas's "HUD" (or the canvas itself) and its camera in the scene being built.
void build_ingame_minimap(engine::GameObject& canvas);

} // namespace content
