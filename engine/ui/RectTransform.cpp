/*
 * Keeps the local position in step with anchors, pivot and anchored position. Most setters store
 * their values, call place to derive the position, then rect_changed to pass the new rectangle
 * down to the children. set_local_position goes the other way and derives the anchored position.
 * Rectangles are not stored: rect asks the parent for its own, so a call climbs the chain of rect
 * transforms.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(RectTransform, Transform, "RectTransform") {}

namespace {
float& at(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
} // namespace

RectTransform* RectTransform::parent_rect_transform() const { return ui_cast<RectTransform>(parent()); }

Rect RectTransform::parent_rect() const {
    RectTransform* p = parent_rect_transform();
    return p ? p->rect() : Rect{};
}

// For a parent 400 wide, anchors 0.25 to 0.75, size delta -20 and pivot 0.5, the width is 400 *
// 0.5 - 20 = 180 and x is -90.
Rect RectTransform::rect() const {
    Vector2 parent_size = parent_rect().size();
    Vector2 size = parent_size * (anchor_max_ - anchor_min_) + size_delta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchor_point(const Rect& parent) const {
    return parent.min() + parent.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

// Writes local_position_ directly, since set_local_position would recompute the anchored position
// this is based on.
void RectTransform::place(const Rect& parent) {
    Vector2 p = anchor_point(parent) + anchored_position_;
    local_position_.x = p.x;
    local_position_.y = p.y;
    note_change();
}

void RectTransform::rect_changed() {
    if (children().empty()) return;
    Rect own = rect();
    for (Transform* child : children())
        if (auto* rt = ui_cast<RectTransform>(child)) rt->parent_rect_changed(own);
}

// Takes the parent's rectangle as an argument so that the walk down need not climb back up at each
// level.
void RectTransform::parent_rect_changed(const Rect& parent) {
    place(parent);
    // With point anchors the own rectangle does not depend on the parent's.
    if (anchor_min_ == anchor_max_ || children().empty()) return;
    // Same formula as rect(), and the two have to stay in agreement.
    Vector2 size = parent.size() * (anchor_max_ - anchor_min_) + size_delta_;
    Rect own{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    for (Transform* child : children())
        if (auto* rt = ui_cast<RectTransform>(child)) rt->parent_rect_changed(own);
}

void RectTransform::set_anchors(Vector2 min, Vector2 max) {
    if (min == anchor_min_ && max == anchor_max_) return;
    anchor_min_ = min;
    anchor_max_ = max;
    place(parent_rect());
    rect_changed();
}

// The anchored position is kept, so the rectangle shifts around its new pivot. Children are told
// even though the size is the same, because the lower-left corner is measured from the pivot.
void RectTransform::set_pivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    place(parent_rect());
    rect_changed();
}

void RectTransform::set_anchored_position(Vector2 v) {
    if (v == anchored_position_) return;
    anchored_position_ = v;
    place(parent_rect());
}

// z is stored and noted here because set_anchored_position returns early when x and y are
// unchanged.
void RectTransform::set_anchored_position_3d(Vector3 v) {
    local_position_.z = v.z;
    note_change();
    set_anchored_position({v.x, v.y});
}

// The pivot's place does not depend on the size delta, so only the children need an update.
void RectTransform::set_size_delta(Vector2 v) {
    if (v == size_delta_) return;
    size_delta_ = v;
    rect_changed();
}

// Moves the lower-left corner and leaves offset_max alone. With pivot 0.5 and an offset of 10, the
// size shrinks by 10 and the anchored position moves by 5, so the upper-right corner stays.
void RectTransform::set_offset_min(Vector2 v) {
    Vector2 offset = v - offset_min();
    if (offset == Vector2(0, 0)) return;
    size_delta_ -= offset;
    anchored_position_ += offset * (Vector2(1, 1) - pivot_);
    place(parent_rect());
    rect_changed();
}

// Mirror of set_offset_min: the growth is shared out by the pivot so that the lower-left corner
// stays.
void RectTransform::set_offset_max(Vector2 v) {
    Vector2 offset = v - offset_max();
    if (offset == Vector2(0, 0)) return;
    size_delta_ += offset;
    anchored_position_ += offset * pivot_;
    place(parent_rect());
    rect_changed();
}

void RectTransform::set_size_with_current_anchors(Axis axis, float size) {
    Vector2 parent_size = parent_rect().size();
    Vector2 sd = size_delta_;
    // Solves the size formula for the delta: 300 in a parent of 400 with anchors 0 and 1 gives
    // -100.
    at(sd, axis) = size - at(parent_size, axis) * (at(anchor_max_, axis) - at(anchor_min_, axis));
    set_size_delta(sd);
}

void RectTransform::set_inset_and_size_from_parent_edge(Edge edge, float inset, float size) {
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool from_end = edge == Edge::Top || edge == Edge::Right;
    float pivot = at(pivot_, axis);
    // The pivot's distance from the chosen edge, negative from the far one. Right edge, inset 10,
    // size 100, pivot 0.5: -10 - 50 = -60 from anchor 1.
    float anchored = from_end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    set_axis_values(axis, from_end ? 1.0f : 0.0f, size, anchored);
}

// All four values are stored before one update, so children never see a half-changed rectangle;
// the other axis is untouched.
void RectTransform::set_axis_values(Axis axis, float anchor, float size_delta, float anchored_position) {
    if (at(anchor_min_, axis) == anchor && at(anchor_max_, axis) == anchor && at(size_delta_, axis) == size_delta &&
        at(anchored_position_, axis) == anchored_position)
        return;
    at(anchor_min_, axis) = anchor;
    at(anchor_max_, axis) = anchor;
    at(size_delta_, axis) = size_delta;
    at(anchored_position_, axis) = anchored_position;
    place(parent_rect());
    rect_changed();
}

std::array<Vector3, 4> RectTransform::local_corners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y_max(), 0), Vector3(r.x_max(), r.y_max(), 0),
            Vector3(r.x_max(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::world_corners() const {
    auto corners = local_corners();
    for (auto& c : corners) c = transform_point(c);
    return corners;
}

void RectTransform::set_local_position(const Vector3& p) {
    local_position_ = p;
    note_change();
    // Inverse of place. The rectangle keeps its size and pivot, so the children's local positions
    // still hold.
    anchored_position_ = Vector2(p.x, p.y) - anchor_point(parent_rect());
}

// The new parent may differ in size, which moves the anchor point and resizes a stretched
// rectangle.
void RectTransform::on_parent_changed() {
    place(parent_rect());
    rect_changed();
}

RectTransform* RectTransform::ensure(GameObject& object) {
    if (auto* rt = ui_cast<RectTransform>(object.transform())) return rt;
    return object.add_component<RectTransform>();
}

} // namespace engine
