#pragma once
// The game's content: registers the build list, the object templates and the
// named assets with an engine. The game's scenes are assembled by the builders
// under content/scenes/, its templates under content/templates/.

#include <string>

namespace engine {
class Engine;
}

namespace content {

void register_content(engine::Engine& engine);
// The game's part of the app's state summary (" coins 120 level 3"), or "".
std::string summary_details();

} // namespace content
