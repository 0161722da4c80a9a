#pragma once
// A texture drawn in the rectangle, the part of it given by uv_rect (in
// texture fractions; (0, 0, 1, 1) is the whole texture).

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uv_rect() const { return uv_rect_; }
    void set_uv_rect(Rect r) { uv_rect_ = r; }

    // The texture's size times the uv rectangle's; the anchors close onto the
    // lower-left one. Nothing without a texture.
    void set_native_size() override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uv_rect_{0, 0, 1, 1};
};

} // namespace engine
