/*
 * Keeps one number inside a range, shows it through the anchors of the fill and handle rectangles,
 * and turns pointer positions back into that number. Value changes pass through set, which clamps,
 * compares, stores, redraws and only then notifies. A press on the handle records where it was
 * grabbed, a press elsewhere moves the value at once, and later drags subtract the recorded grab
 * point.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_CLASS(Slider, Selectable, "Slider") {}

void Slider::set_fill_rect(RectTransform* rect) {
    fill_rect_ = rect;
    update_visuals();
}

void Slider::set_handle_rect(RectTransform* rect) {
    handle_rect_ = rect;
    update_visuals();
}

void Slider::set_direction(Direction d) {
    direction_ = d;
    update_visuals();
}

void Slider::set_min_value(float v) {
    min_value_ = v;
    set(value_, true);
    update_visuals();
}

void Slider::set_max_value(float v) {
    max_value_ = v;
    set(value_, true);
    // set returns early when the value still fits, yet its place on the track has moved: 5 in
    // 0..10 stood at 0.5, and with a maximum of 20 it must be drawn at 0.25.
    update_visuals();
}

void Slider::set_whole_numbers(bool v) {
    whole_numbers_ = v;
    set(value_, true);
    update_visuals();
}

float Slider::clamp_value(float v) const {
    // The bounds may be given in either order, so they are sorted before clamping.
    float lo = std::min(min_value_, max_value_), hi = std::max(min_value_, max_value_);
    float c = math::clamp(v, lo, hi);
    if (whole_numbers_) c = std::round(c);
    return c;
}

void Slider::set(float v, bool send_callback) {
    float c = clamp_value(v);
    if (c == value_) return;
    value_ = c;
    update_visuals();
    // Raised last, so a listener that reads value() sees the new number.
    if (send_callback) on_value_changed.invoke(value_);
}

float Slider::normalized_value() const {
    if (min_value_ == max_value_) return 0.0f;
    return math::inverse_lerp(min_value_, max_value_, value_);
}

void Slider::set_normalized_value(float v) { set_value(min_value_ + (max_value_ - min_value_) * math::clamp01(v)); }

int Slider::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reverse_value() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::update_visuals() {
    int a = axis();
    float n = normalized_value();
    if (RectTransform* fill = fill_rect_.get()) {
        Image* image = fill->game_object()->get_component<Image>();
        Vector2 min(0, 0), max(1, 1);
        // A Filled image keeps the full 0..1 anchors and shows the fraction by its fill amount;
        // shrinking the anchors too would apply it twice.
        if (image && image->type() == Image::Type::Filled) {
            image->set_fill_amount(n);
        } else if (reverse_value()) {
            min[a] = 1.0f - n;
        } else {
            max[a] = n;
        }
        fill->set_anchors(min, max);
    }
    if (RectTransform* handle = handle_rect_.get()) {
        Vector2 min(0, 0), max(1, 1);
        // Equal anchors pin the handle to one point along the axis, while across it the handle
        // keeps the full 0..1 span.
        min[a] = max[a] = reverse_value() ? 1.0f - n : n;
        handle->set_anchors(min, max);
    }
}

bool Slider::may_drag(const PointerEventData& data) const {
    return is_active_and_enabled() && is_interactable() && data.button == InputButton::Left;
}

void Slider::update_drag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so that parent is the track to measure
    // against; the fill's parent stands in when there is no handle.
    if (RectTransform* h = handle_rect_.get()) area = h->parent_rect_transform();
    if (!area)
        if (RectTransform* f = fill_rect_.get()) area = f->parent_rect_transform();
    if (!area) return;
    int a = axis();
    Rect r = area->rect();
    if (r.size()[a] <= 0) return;
    Vector2 local(0, 0);
    if (!RectTransformUtility::screen_point_to_local_point_in_rectangle(*area, data.position, local)) return;
    local -= r.position();
    // On a track 200 wide, a pointer 60 from the left with a grab offset of 10 gives (60 - 10) /
    // 200 = 0.25, or 0.75 when reversed.
    float v = math::clamp01((local - offset_)[a] / r.size()[a]);
    set_normalized_value(reverse_value() ? 1.0f - v : v);
}

void Slider::on_pointer_down(PointerEventData& data) {
    if (!may_drag(data)) return;
    Selectable::on_pointer_down(data);
    // Cleared on each press, or a jump on the track would be shifted by an earlier grab.
    offset_ = {0, 0};
    RectTransform* handle = handle_rect_.get();
    // Grabbing the handle leaves the value alone and remembers the point held, so the first drag
    // does not snap the handle's pivot to the pointer.
    if (handle && RectTransformUtility::rectangle_contains_screen_point(*handle, data.position)) {
        Vector2 local(0, 0);
        if (RectTransformUtility::screen_point_to_local_point_in_rectangle(*handle, data.position, local))
            offset_ = local;
    } else {
        update_drag(data);
    }
}

void Slider::on_drag(PointerEventData& data) {
    if (!may_drag(data)) return;
    update_drag(data);
}

void Slider::on_initialize_potential_drag(PointerEventData& data) { data.use_drag_threshold = false; }

void Slider::on_enable() {
    Selectable::on_enable();
    set(value_, false);
    update_visuals();
}

} // namespace engine
