#pragma once
// The render pass headless: once a frame (the engine's Render phase) it
// decides which renderers the enabled cameras see (see Renderer).

#include "engine/core/Engine.h"

namespace engine {

class RenderSystem : public Service {
public:
    explicit RenderSystem(Engine& engine);
    static RenderSystem& current();

    // Runs the visibility pass now (the frame's Render phase runs it as well).
    void update_visibility();

private:
    Engine& engine_;
};

} // namespace engine
