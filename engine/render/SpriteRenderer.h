#pragma once
// Draws a sprite in the world, tinted by a colour. A sprite covers one world
// unit per 100 of its pixels (its bounds for the cameras).

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();

    Bounds local_bounds() const override;
};

} // namespace engine
