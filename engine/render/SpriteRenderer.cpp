/*
 * Turns a sprite's pixel size and pivot into flat local bounds.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

ENGINE_CLASS(SpriteRenderer, Renderer, "SpriteRenderer") {}

Bounds SpriteRenderer::local_bounds() const {
    if (!sprite) return {};
    Vector2 size = sprite->native_size() / kPixelsPerUnit;
    // A 200 x 100 sprite with pivot (0, 0) gets the offset (1, 0.5).
    Vector2 pivot_offset = (Vector2(0.5f, 0.5f) - sprite->pivot) * size;
    return {{pivot_offset.x, pivot_offset.y, 0}, {size.x, size.y, 0}};
}

} // namespace engine
