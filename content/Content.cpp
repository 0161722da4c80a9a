#include "content/Content.h"

#include "content/scenes/CoverScene.h"
#include "content/scenes/SplashScene.h"
#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"

namespace content {

void register_content(engine::Engine& engine) {
    register_service_templates(engine);
    // The build list, in order: the splash at 0, the title at 1.
    register_splash_scene(engine);
    register_cover_scene(engine);
}

} // namespace content

namespace content {

std::string summary_details() { return {}; }

} // namespace content
