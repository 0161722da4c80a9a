#include "world/daytime/LampCull.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

ENGINE_CLASS(LampCull, engine::Behaviour, "LampCull") {
    c.method("OnBecameVisible", &LampCull::OnBecameVisible);
    c.method("OnBecameInvisible", &LampCull::OnBecameInvisible);
}

void LampCull::start() {
    // A lamp switched on during a frame is seen in that frame's render before it
    // starts: a renderer already in view keeps its pool.
    auto* renderer = game_object()->get_component<engine::Renderer>();
    if (light) light->set_enabled(renderer && renderer->is_visible());
}

void LampCull::OnBecameVisible() {
    if (light) light->set_enabled(true);
}

void LampCull::OnBecameInvisible() {
    if (light) light->set_enabled(false);
}
