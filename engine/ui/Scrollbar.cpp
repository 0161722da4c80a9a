/*
 * Keeps a position between 0 and 1 and shows it by setting the anchors of a handle inside its
 * parent. Dragging turns the pointer's place in that parent into a value, which passes through
 * set() to the handle and the listeners. The stored value stays unsnapped; value() applies the
 * steps on reading, and both the drawing and the events use that snapped result.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_CLASS(Scrollbar, Selectable, "Scrollbar") {}

void Scrollbar::set_handle_rect(RectTransform* rect) {
    handle_rect_ = rect;
    update_visuals();
}

void Scrollbar::set_direction(Direction d) {
    direction_ = d;
    update_visuals();
}

// Five steps give n = 4, so 0.3 becomes round(1.2) / 4 = 0.25. At least two steps are needed, or n
// would be zero.
float Scrollbar::stepped(float v) const {
    if (number_of_steps_ > 1) {
        float n = static_cast<float>(number_of_steps_ - 1);
        return std::round(v * n) / n;
    }
    return v;
}

float Scrollbar::value() const { return stepped(value_); }

void Scrollbar::set(float v, bool send_callback) {
    float before = value();
    value_ = math::clamp01(v);
    // The comparison uses snapped values, so movement within one step updates value_ but neither
    // redraws nor raises the event.
    if (value() == before) return;
    update_visuals();
    if (send_callback) on_value_changed.invoke(value());
}

void Scrollbar::set_size(float v) {
    size_ = math::clamp01(v);
    update_visuals();
}

void Scrollbar::set_number_of_steps(int steps) {
    number_of_steps_ = steps < 0 ? 0 : steps;
    set(value_, true);
    update_visuals();
}

int Scrollbar::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Scrollbar::reverse_value() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::update_visuals() {
    RectTransform* handle = handle_rect_.get();
    if (!handle) return;
    int a = axis();
    // The handle can travel only the part it does not cover. With size 0.2 and value 0.25 the
    // movement is 0.2 and the anchors are 0.2..0.4, or 0.6..0.8 when reversed. The other axis
    // stays stretched over 0..1.
    float movement = math::clamp01(value()) * (1.0f - size_);
    Vector2 min(0, 0), max(1, 1);
    if (reverse_value()) {
        min[a] = 1.0f - movement - size_;
        max[a] = 1.0f - movement;
    } else {
        min[a] = movement;
        max[a] = movement + size_;
    }
    handle->set_anchors(min, max);
}

bool Scrollbar::may_drag(const PointerEventData& data) const {
    return is_active_and_enabled() && is_interactable() && data.button == InputButton::Left;
}

void Scrollbar::update_drag(const PointerEventData& data) {
    RectTransform* handle = handle_rect_.get();
    RectTransform* area = handle ? handle->parent_rect_transform() : nullptr;
    if (!area) return;
    Vector2 local(0, 0);
    if (!RectTransformUtility::screen_point_to_local_point_in_rectangle(*area, data.position, local)) return;
    Rect area_rect = area->rect();
    Vector2 handle_center = local - offset_ - area_rect.position();
    // Subtracting size_delta leaves the span between the anchors, which is the part that size_
    // describes. In an area of 200 with size 0.25 the span is 50 and the free travel 150, so a
    // handle centre at 100 gives a corner at 75 and the value 0.5.
    Vector2 handle_corner = handle_center - (handle->rect().size() - handle->size_delta()) * 0.5f;
    int a = axis();
    float remaining = area_rect.size()[a] * (1.0f - size_);
    // A handle that fills the area has no travel to divide by, and the value stays as it is.
    if (remaining <= 0) return;
    float v = handle_corner[a] / remaining;
    set_value(reverse_value() ? 1.0f - v : v);
}

// Remembers where the handle was gripped, relative to its centre, so that it does not jump under
// the pointer. After a press outside the handle the offset stays zero, and dragging centres the
// handle on the pointer.
void Scrollbar::on_begin_drag(PointerEventData& data) {
    if (!may_drag(data)) return;
    offset_ = {0, 0};
    RectTransform* handle = handle_rect_.get();
    if (!handle) return;
    Vector2 press = data.pointer_press_raycast.is_valid() ? data.pointer_press_raycast.screen_position
                                                          : data.press_position;
    if (RectTransformUtility::rectangle_contains_screen_point(*handle, press)) {
        Vector2 local(0, 0);
        if (RectTransformUtility::screen_point_to_local_point_in_rectangle(*handle, press, local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::on_drag(PointerEventData& data) {
    if (!may_drag(data)) return;
    update_drag(data);
}

void Scrollbar::on_initialize_potential_drag(PointerEventData& data) { data.use_drag_threshold = false; }

void Scrollbar::on_enable() {
    Selectable::on_enable();
    update_visuals();
}

} // namespace engine
