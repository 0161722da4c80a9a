/*
 * Sizes an image to its sprite, at native size or scaled down to fit a box. The box is the size
 * the image had when view or GetTargetComponent measured it, or the preset viewSize if the image
 * was assigned beforehand. CaculateSize does the fitting and records the sprite, and update
 * compares the image with that record, so a sprite changed from elsewhere is fitted too.
 */
#include "ui/images/ImageSpriteSizeSetter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(ImageSpriteSizeSetter, engine::Behaviour, "ImageSpriteSizeSetter") {
    c.field("setNativeSize", &ImageSpriteSizeSetter::setNativeSize);
    c.method("GetTargetComponent", &ImageSpriteSizeSetter::GetTargetComponent);
    c.method("UpdateViewSizeize", &ImageSpriteSizeSetter::UpdateViewSizeize);
    c.method("CaculateSize", &ImageSpriteSizeSetter::CaculateSize);
}

engine::Image* ImageSpriteSizeSetter::view() {
    if (!_view) {
        if (auto* own = get_component<engine::Image>()) {
            _view = own;
            // Measured before the first fit changes the rectangle, since later sizes are results
            // and not the box.
            UpdateViewSizeize();
        }
    }
    return _view.get();
}

engine::RectTransform* ImageSpriteSizeSetter::rectTransform() {
    if (_view) return _view->rect_transform();
    return dynamic_cast<engine::RectTransform*>(transform());
}

void ImageSpriteSizeSetter::GetTargetComponent() {
    _view = get_component<engine::Image>();
    UpdateViewSizeize();
}

void ImageSpriteSizeSetter::UpdateViewSizeize() {
    if (_view) viewSize = _view->rect_transform()->rect().size();
}

void ImageSpriteSizeSetter::SetSprite(std::shared_ptr<engine::Sprite> targetSprite) {
    engine::Image* image = view();
    if (!image) return;
    image->set_sprite(std::move(targetSprite));
    if (enabled()) CaculateSize();
}

void ImageSpriteSizeSetter::CaculateSize() {
    engine::Image* image = view();
    if (!image) return;
    // Recorded before the returns below, so that update does not take the same sprite for a new
    // one.
    preSprite = image->sprite();
    image->set_native_size();
    if (setNativeSize || !preSprite) return;
    sourceSize = preSprite->native_size();
    if (sourceSize.x <= 0 || sourceSize.y <= 0) return;
    sizeScale.x = viewSize.x / sourceSize.x;
    sizeScale.y = viewSize.y / sourceSize.y;
    // A 192x96 sprite in a 96x96 box gives 0.5 and 1, so 0.5 is used and the image becomes 96x48.
    // The 1 in the list keeps a small sprite from growing.
    sizeScale.z = std::min({1.0f, sizeScale.x, sizeScale.y});
    targetSize = {std::ceil(sizeScale.z * sourceSize.x), std::ceil(sizeScale.z * sourceSize.y)};
    engine::RectTransform* rect = image->rect_transform();
    rect->set_size_with_current_anchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
    rect->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, targetSize.y);
}

void ImageSpriteSizeSetter::on_enable() {
    if (engine::Image* image = view()) preSprite = image->sprite();
}

void ImageSpriteSizeSetter::update() {
    engine::Image* image = view();
    if (!image) return;
    bool refit = image->sprite() != preSprite;
    // At native size, a rectangle resized from outside is left alone until the sprite changes.
    if (!refit && !setNativeSize) {
        const engine::Vector2 size = image->rect_transform()->rect().size();
        refit = static_cast<int>(size.x) != static_cast<int>(targetSize.x) ||
                static_cast<int>(size.y) != static_cast<int>(targetSize.y);
    }
    if (refit) CaculateSize();
}
