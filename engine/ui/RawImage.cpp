/*
 * Sizes a raw image to the pixels its uv rectangle covers: a 256 pixel wide texture with uv width
 * 0.5 gives 128.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(RawImage, Graphic, "RawImage") {}

void RawImage::set_native_size() {
    if (!texture_) return;
    RectTransform* rt = rect_transform();
    rt->set_anchor_max(rt->anchor_min());
    rt->set_size_delta({static_cast<float>(texture_->width()) * uv_rect_.width,
                        static_cast<float>(texture_->height()) * uv_rect_.height});
}

} // namespace engine
