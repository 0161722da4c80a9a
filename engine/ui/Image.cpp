/*
 * Works out the image's sizes from the active sprite, so an override sprite changes the preferred
 * size and drawn rectangle too. Without a sprite the preferred size is 0 and the full rectangle is
 * drawn.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(Image, Graphic, "Image") {}

// The origin is an index whose meaning depends on the method, so it can't carry over. Setting the
// same method again keeps it.
void Image::set_fill_method(FillMethod method) {
    if (method == fill_method_) return;
    fill_method_ = method;
    fill_origin_ = 0;
}

void Image::set_native_size() {
    const auto& s = active_sprite();
    if (!s) return;
    RectTransform* rt = rect_transform();
    // With both anchors at one point, size_delta is the size itself and no longer relative to the
    // parent's.
    rt->set_anchor_max(rt->anchor_min());
    rt->set_size_delta(s->native_size());
}

Rect Image::drawing_rect() const {
    RectTransform* rt = rect_transform();
    Rect r = rt->rect();
    const auto& s = active_sprite();
    bool keeps_aspect = preserve_aspect_ && (type_ == Type::Simple || type_ == Type::Filled);
    if (!s || !keeps_aspect) return r;
    Vector2 size = s->native_size();
    // Keeps the ratios below from dividing by zero.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float sprite_ratio = size.x / size.y;
    float rect_ratio = r.width / r.height;
    if (sprite_ratio > rect_ratio) {
        float old = r.height;
        r.height = r.width / sprite_ratio;
        r.y += (old - r.height) * rt->pivot().y;
    } else {
        // A square sprite in a 200 by 100 rectangle narrows it to 100; with pivot x 0.5 the left
        // edge moves in by 50, so the pivot point stays put.
        float old = r.width;
        r.width = r.height * sprite_ratio;
        r.x += (old - r.width) * rt->pivot().x;
    }
    return r;
}

float Image::preferred_width() const {
    const auto& s = active_sprite();
    if (!s || type_ == Type::Sliced || type_ == Type::Tiled) return 0;
    return s->native_size().x;
}

float Image::preferred_height() const {
    const auto& s = active_sprite();
    if (!s || type_ == Type::Sliced || type_ == Type::Tiled) return 0;
    return s->native_size().y;
}

} // namespace engine
