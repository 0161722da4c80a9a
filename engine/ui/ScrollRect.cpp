/*
 * Moves a content rectangle within a view rectangle in answer to dragging, wheel scrolling, linked
 * scrollbars and direct calls. The input handlers place the content at once, while late_update()
 * adds the spring and the inertia, then tells the scrollbars and listeners what changed. The work
 * rests on view_bounds_ and content_bounds_, both in the view's space: update_bounds() must run
 * after a move and before calculate_offset(), which only reads them. Scrollbars are linked both
 * ways, since late_update() writes their value and their change event comes back through
 * set_normalized_position_axis().
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

ENGINE_CLASS(ScrollRect, Behaviour, "ScrollRect") {}

RectTransform* ScrollRect::view_rect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::ensure(*game_object());
}

void ScrollRect::set_horizontal_scrollbar(Scrollbar* scrollbar) {
    bool linked = is_active_and_enabled();
    // The old bar is unlinked before the field changes, because link_scrollbar() finds the bar
    // through that field. While the component is disabled only the field is stored, and
    // on_enable() adds the listener later.
    if (linked) link_scrollbar(0, false);
    horizontal_scrollbar_ = scrollbar;
    if (linked) link_scrollbar(0, true);
}

void ScrollRect::set_vertical_scrollbar(Scrollbar* scrollbar) {
    bool linked = is_active_and_enabled();
    if (linked) link_scrollbar(1, false);
    vertical_scrollbar_ = scrollbar;
    if (linked) link_scrollbar(1, true);
}

// Adds or removes the listener for one axis (0 horizontal, 1 vertical). An id of 0 means no
// listener is held. A present listener is removed before a new one is added, so linking twice does
// not move the content twice per change.
void ScrollRect::link_scrollbar(int axis, bool link) {
    Scrollbar* bar = axis == 0 ? horizontal_scrollbar_.get() : vertical_scrollbar_.get();
    std::int64_t& id = axis == 0 ? horizontal_listener_ : vertical_listener_;
    // The listener lived in the bar's own event, so with the bar gone there is nothing to remove
    // and only the id is forgotten.
    if (!bar) {
        id = 0;
        return;
    }
    if (id) bar->on_value_changed.remove_listener(id);
    id = 0;
    if (link) {
        // The callback holds a Ref and checks it on each call, so it does nothing once the Ref no
        // longer yields a scroll rect.
        Ref<ScrollRect> self(this);
        id = bar->on_value_changed.add_listener([self, axis](float v) {
            if (ScrollRect* s = self.get()) s->set_normalized_position_axis(v, axis);
        });
    }
}

Rect ScrollRect::view_bounds() {
    update_bounds();
    return view_bounds_;
}

Rect ScrollRect::content_bounds() {
    update_bounds();
    return content_bounds_;
}

// Measures both rectangles anew in the view's space. Without content the content bounds are empty,
// while the view bounds are still valid.
void ScrollRect::update_bounds() {
    RectTransform* view = view_rect();
    view_bounds_ = view->rect();
    RectTransform* c = content_.get();
    if (!c) {
        content_bounds_ = {};
        return;
    }
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    // Content inside the view is measured through the local placements up to
    // the view, so that a view scaled to nothing by a parent (a hidden panel)
    // keeps its bounds; other content through world space.
    bool inside = false;
    for (const Transform* t = c->parent(); t; t = t->parent())
        if (t == view) inside = true;
    if (inside) {
        for (Vector3 p : c->local_corners()) {
            // Each step takes the point from t's space into its parent's by scale, then rotation,
            // then position. The walk is sure to end, because `inside` has shown that the view is
            // an ancestor of the content.
            for (const Transform* t = c; t != view; t = t->parent())
                p = t->local_position() + t->local_rotation() * (t->local_scale() * p);
            min = glm::min(min, Vector2(p.x, p.y));
            max = glm::max(max, Vector2(p.x, p.y));
        }
    } else {
        for (const Vector3& corner : c->world_corners()) {
            Vector3 p = view->inverse_transform_point(corner);
            min = glm::min(min, Vector2(p.x, p.y));
            max = glm::max(max, Vector2(p.x, p.y));
        }
    }
    Vector2 size = max - min, center = (min + max) * 0.5f;
    Vector2 pivot = c->pivot();
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 excess = view_bounds_.size() - size;
    // Padding keeps the bounds at least as large as the view on each axis, so short content rests
    // at its pivot's side. With a view of 0..100 and content at 60..100 with pivot 1, the excess
    // is 60, the centre goes from 80 to 50 and the bounds become 0..100.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view_bounds_.size()[a];
        }
    }
    content_bounds_ = Rect::min_max(center - size * 0.5f, center + size * 0.5f);
}

// Returns the correction that closes a gap between the content's edge and the view's once the
// content has moved by delta; zero means no gap. With a view of 0..100, content of 0..300 and
// delta 20, the left edge lands at 20 and the result is -20. Gaps up to 0.001 are ignored so that
// rounding does not start the spring, and an axis that is switched off yields zero.
Vector2 ScrollRect::calculate_offset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movement_type_ == MovementType::Unrestricted) return offset;
    Vector2 min = content_bounds_.min(), max = content_bounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        float max_offset = view_bounds_.x_max() - max.x;
        float min_offset = view_bounds_.x - min.x;
        if (min_offset < -0.001f) offset.x = min_offset;
        else if (max_offset > 0.001f) offset.x = max_offset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        float max_offset = view_bounds_.y_max() - max.y;
        float min_offset = view_bounds_.y - min.y;
        if (max_offset > 0.001f) offset.y = max_offset;
        else if (min_offset < -0.001f) offset.y = min_offset;
    }
    return offset;
}

// The common way to move the content for drag, wheel and late_update(). An axis that is switched
// off keeps its current coordinate, and the bounds are measured again after a real move so that
// later offsets start from the new place.
void ScrollRect::set_content_anchored_position(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 current = c->anchored_position();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        c->set_anchored_position(position);
        update_bounds();
    }
}

// Turns the distance pulled past an end into a smaller visible one that keeps its sign and
// approaches view_size without reaching it. A pull of 50 in a view of 100 gives (1 - 1/1.275) *
// 100, about 21.6.
float ScrollRect::rubber_delta(float over_stretching, float view_size) {
    if (view_size <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(over_stretching) * 0.55f / view_size + 1.0f)) * view_size *
           (over_stretching < 0 ? -1.0f : 1.0f);
}

Vector2 ScrollRect::normalized_position() { return {horizontal_normalized_position(), vertical_normalized_position()}; }

void ScrollRect::set_normalized_position(Vector2 v) {
    set_normalized_position_axis(v.x, 0);
    set_normalized_position_axis(v.y, 1);
}

float ScrollRect::horizontal_normalized_position() {
    update_bounds();
    float hidden = content_bounds_.width - view_bounds_.width;
    // With nothing hidden there is no range to divide by, so the position is reported as one of
    // the two ends.
    if (hidden <= 0.0f || math::approximately(content_bounds_.width, view_bounds_.width))
        return view_bounds_.x > content_bounds_.x ? 1.0f : 0.0f;
    return (view_bounds_.x - content_bounds_.x) / hidden;
}

float ScrollRect::vertical_normalized_position() {
    update_bounds();
    float hidden = content_bounds_.height - view_bounds_.height;
    if (hidden <= 0.0f || math::approximately(content_bounds_.height, view_bounds_.height))
        return view_bounds_.y > content_bounds_.y ? 1.0f : 0.0f;
    return (view_bounds_.y - content_bounds_.y) / hidden;
}

// Moves the content along one axis so that the share `value` of the hidden length lies before the
// view's lower edge. The value is not clamped, so one outside 0..1 places the content past its
// end.
void ScrollRect::set_normalized_position_axis(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    update_bounds();
    float hidden = content_bounds_.size()[axis] - view_bounds_.size()[axis];
    // For a view of 0..100, content 300 long and value 0.5, the hidden length is 200 and the
    // content's lower edge belongs at -100.
    float content_min = view_bounds_.min()[axis] - value * hidden;
    Vector3 local = c->local_position();
    float target = local[axis] + content_min - content_bounds_.min()[axis];
    // The tolerance also absorbs the echo of a scrollbar that late_update() has just set to the
    // current position; without it, rounding alone could clear the velocity.
    if (std::fabs(local[axis] - target) > 0.01f) {
        if (dragging_) {
            // The drag carries on from where the content now is; the move is
            // not the pointer's, so it does not count toward the fling.
            float moved = target - local[axis];
            content_start_position_[axis] += moved;
            code_moved_[axis] += moved;
        }
        local[axis] = target;
        c->set_local_position(local);
        velocity_[axis] = 0;
        update_bounds();
    }
}

void ScrollRect::update_scrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontal_scrollbar_.get()) {
        // The handle shrinks while the content is pulled past an end: with a view of 100, content
        // of 400 and an offset of 20 it covers 0.2 instead of 0.25.
        h->set_size(content_bounds_.width > 0
                        ? math::clamp01((view_bounds_.width - std::fabs(offset.x)) / content_bounds_.width)
                        : 1.0f);
        h->set_value(horizontal_normalized_position());
    }
    if (Scrollbar* v = vertical_scrollbar_.get()) {
        v->set_size(content_bounds_.height > 0
                        ? math::clamp01((view_bounds_.height - std::fabs(offset.y)) / content_bounds_.height)
                        : 1.0f);
        v->set_value(vertical_normalized_position());
    }
}

void ScrollRect::update_prev_data() {
    prev_position_ = content_ ? content_->anchored_position() : Vector2(0, 0);
    prev_view_bounds_ = view_bounds_;
    prev_content_bounds_ = content_bounds_;
    code_moved_ = {0, 0};
    has_prev_ = true;
}

void ScrollRect::late_update() {
    RectTransform* c = content_.get();
    if (!c) return;
    update_bounds();
    float dt = Engine::current().time().unscaled_delta_time();
    Vector2 offset = calculate_offset({0, 0});
    // The spring and the inertia rest during a drag, when the pointer alone decides the position.
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = c->anchored_position();
        for (int a = 0; a < 2; ++a) {
            // The axes are handled separately, so one can spring back while the other still
            // glides. The spring takes precedence over inertia and works without it; after a wheel
            // step its smoothing time is three times as long, which makes the return softer.
            if (movement_type_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth_time = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                position[a] = math::smooth_damp(position[a], position[a] + offset[a], speed, smooth_time,
                                                std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising the rate to the power of dt makes the slowdown independent of the frame
                // rate.
                velocity_[a] *= std::pow(deceleration_rate_, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // The offset is taken for the planned position, not the current one, so the content stops
        // at its edge within this frame.
        if (movement_type_ == MovementType::Clamped) {
            offset = calculate_offset(position - c->anchored_position());
            position += offset;
        }
        set_content_anchored_position(position);
    }
    // Builds the velocity that carries on after release. Blending by dt * 10 smooths uneven
    // pointer steps, and holding the pointer still lets the velocity fade before release. Moves
    // made by code are subtracted, and dt must be above zero for the division.
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 new_velocity = (c->anchored_position() - prev_position_ - code_moved_) / dt;
        velocity_ = velocity_ + (new_velocity - velocity_) * math::clamp01(dt * 10.0f);
    }
    if (!has_prev_ || view_bounds_ != prev_view_bounds_ || content_bounds_ != prev_content_bounds_ ||
        c->anchored_position() != prev_position_) {
        update_scrollbars(offset);
        on_value_changed.invoke(normalized_position());
        // The snapshot comes after the callbacks, so a move made by a listener is already included
        // and does not raise another change next frame.
        update_prev_data();
    }
    scrolling_ = false;
}

void ScrollRect::on_initialize_potential_drag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // Clearing the velocity here, and not in on_begin_drag(), stops gliding content even if no
    // drag follows.
    velocity_ = {0, 0};
}

// Records where the pointer and the content start. on_drag() places the content from these two
// points and not from the previous event, so errors do not add up.
void ScrollRect::on_begin_drag(PointerEventData& data) {
    if (data.button != InputButton::Left || !is_active_and_enabled() || !content_) return;
    update_bounds();
    pointer_start_local_cursor_ = {0, 0};
    RectTransformUtility::screen_point_to_local_point_in_rectangle(*view_rect(), data.position,
                                                                   pointer_start_local_cursor_);
    content_start_position_ = content_->anchored_position();
    dragging_ = true;
}

void ScrollRect::on_end_drag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::on_drag(PointerEventData& data) {
    if (!dragging_ || data.button != InputButton::Left || !is_active_and_enabled()) return;
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 local(0, 0);
    if (!RectTransformUtility::screen_point_to_local_point_in_rectangle(*view_rect(), data.position, local)) return;
    update_bounds();
    Vector2 position = content_start_position_ + (local - pointer_start_local_cursor_);
    Vector2 offset = calculate_offset(position - c->anchored_position());
    // Adding the offset puts the content exactly at its edge; Elastic then lets it out again by
    // the damped distance. Pulled 50 past the edge of a view of 100, it shows about 21.6 beyond
    // it.
    position += offset;
    if (movement_type_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubber_delta(offset.x, view_bounds_.width);
        if (offset.y != 0) position.y -= rubber_delta(offset.y, view_bounds_.height);
    }
    set_content_anchored_position(position);
}

void ScrollRect::on_scroll(PointerEventData& data) {
    if (!is_active_and_enabled() || !content_) return;
    update_bounds();
    Vector2 delta = data.scroll_delta;
    // Scrolling down is positive, the canvas' y goes up.
    delta.y *= -1;
    // With one axis in use, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list: a delta of (3, -1) becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.is_scrolling()) scrolling_ = true;
    Vector2 position = content_->anchored_position() + delta * scroll_sensitivity_;
    // Only Clamped is corrected here. Elastic content may pass its end, and late_update() springs
    // it back.
    if (movement_type_ == MovementType::Clamped) position += calculate_offset(position - content_->anchored_position());
    set_content_anchored_position(position);
    update_bounds();
}

void ScrollRect::awake() { RectTransform::ensure(*game_object()); }

void ScrollRect::on_enable() {
    link_scrollbar(0, true);
    link_scrollbar(1, true);
}

void ScrollRect::on_disable() {
    link_scrollbar(0, false);
    link_scrollbar(1, false);
    // A cleared drag flag makes on_drag() ignore the rest of an interrupted drag, even if the
    // component is enabled again before the pointer is released.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {0, 0};
}

} // namespace engine
