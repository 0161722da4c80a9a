/*
 * Computes the size of a picture from its texture and a limit area, and applies it to the image's
 * rectangle. FreshImageSize() takes the area and source sizes, derives one scale per axis,
 * combines them by adjustType and rounds the result up to whole units. The last known source size
 * stays in use while no texture is available.
 */
#include "services/promotion/PromotVideoAspectAdjust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

ENGINE_CLASS(PromotVideoAspectAdjust, engine::Behaviour, "PromotVideoAspectAdjust") {
    c.method("FreshImageSize", &PromotVideoAspectAdjust::FreshImageSize);
}

engine::RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
    engine::GameObject* owner = videoImage ? videoImage->game_object() : spriteImage ? spriteImage->game_object() : nullptr;
    if (!owner) return nullptr;
    // Looked up again when the image in use moves to another object; videoImage wins over
    // spriteImage.
    if (!_adjustTargetRect || _adjustTargetRect->game_object() != owner)
        _adjustTargetRect = owner->get_component<engine::RectTransform>();
    return _adjustTargetRect.get();
}

std::shared_ptr<engine::Texture2D> PromotVideoAspectAdjust::sourceTexture() const {
    // A player that is set decides alone: without a texture yet it gives null, and the images are
    // not asked.
    if (videoPlayer) return videoPlayer->texture();
    if (videoImage) return videoImage->texture();
    if (spriteImage && spriteImage->sprite()) return spriteImage->sprite()->texture();
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (limitAreaRect) limitAreaSize = limitAreaRect->rect().size();
    if (auto source = sourceTexture())
        videoSourceSize = {static_cast<float>(source->width()), static_cast<float>(source->height())};
    // Guards the divisions below.
    if (videoSourceSize.x <= 0 || videoSourceSize.y <= 0) return;
    const float x = limitAreaSize.x / videoSourceSize.x, y = limitAreaSize.y / videoSourceSize.y;
    float s = 1;
    // For an area of 200 x 100 and a source of 100 x 100, x is 2 and y is 1: FitInside gives 100 x
    // 100, FitOutside 200 x 200, and the mean in the default branch 150 x 150.
    switch (adjustType) {
    case AspectAdjustType::FitVertically: s = y; break;
    case AspectAdjustType::FitHorizontally: s = x; break;
    case AspectAdjustType::FitInside: s = std::min(x, y); break;
    case AspectAdjustType::FitOutside: s = std::max(x, y); break;
    default: s = (x + y) / 2; break;
    }
    // Each axis takes its own scale here, so the picture fills the area and may be distorted.
    if (adjustType == AspectAdjustType::NoScaling) {
        sizeScale = {x, y, 1};
        targetSize = {std::ceil(videoSourceSize.x * x), std::ceil(videoSourceSize.y * y)};
    } else {
        sizeScale = {x, y, s};
        targetSize = {std::ceil(s * videoSourceSize.x), std::ceil(s * videoSourceSize.y)};
    }
    if (engine::RectTransform* rect = adjustTargetRect()) {
        rect->set_size_with_current_anchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
        rect->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, targetSize.y);
    }
}
