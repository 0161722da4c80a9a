#pragma once
// A sprite: a named picture with its native size in pixels, optionally cut
// from a texture. UI images and sprite renderers show sprites.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite : public Asset {
public:
    Sprite(std::string name, Vector2 native_size, std::shared_ptr<Texture2D> texture = nullptr)
        : Asset(std::move(name)), native_size_(native_size), texture_(std::move(texture)) {}

    // Width and height in pixels.
    Vector2 native_size() const { return native_size_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Vector2 pivot{0.5f, 0.5f};
    // Nine-slice border in pixels (left, bottom, right, top): a Sliced image
    // keeps these edges at their size and stretches the middle. Zero for a
    // picture drawn whole.
    Vector4 border{0, 0, 0, 0};
    bool has_border() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

private:
    Vector2 native_size_;
    std::shared_ptr<Texture2D> texture_;
};

} // namespace engine
