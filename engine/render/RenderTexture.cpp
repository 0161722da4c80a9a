/*
 * Asks the current engine's GL renderer for the picture, giving false when either is missing or
 * read_back() fails.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"

namespace engine {

bool RenderTexture::read_pixels() {
    Engine* e = Engine::current_or_null();
    GlRenderer* renderer = e ? e->find_service<GlRenderer>() : nullptr;
    return renderer && renderer->read_back(*this);
}

} // namespace engine
