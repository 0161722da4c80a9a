#pragma once
// The title scene "Cover" (build index 1).

namespace engine {
class Engine;
}

namespace content {

void register_cover_scene(engine::Engine& engine);

} // namespace content
