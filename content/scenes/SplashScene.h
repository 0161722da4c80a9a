#pragma once
// The splash scene "Splash" (build index 0): the game's two logos, then the title.

namespace engine {
class Engine;
}

namespace content {

void register_splash_scene(engine::Engine& engine);

} // namespace content
