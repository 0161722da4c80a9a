#include "content/scenes/CoverScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace content {

namespace {
// The title screen's objects are assembled here.
void build_cover(engine::Scene&) {}
} // namespace

void register_cover_scene(engine::Engine& engine) { engine.scenes().add_to_build_list("Cover", build_cover); }

} // namespace content
