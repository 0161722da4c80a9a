#include "content/Content.h"

#include "engine/core/Engine.h"

namespace content {

void register_content(engine::Engine& engine) {
    (void)engine;
}

} // namespace content

namespace content {

std::string summary_details() { return {}; }

} // namespace content
