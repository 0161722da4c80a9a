#pragma once
// The transform of a UI object: a rectangle placed in its parent's rectangle.
//
// The anchors (anchor_min, anchor_max: fractions of the parent's rectangle)
// mark a reference point or area in the parent; anchored_position is the
// pivot's offset from the anchor point (the point between the anchors, taken
// at the pivot's fractions), and size_delta the size beyond the area between
// the anchors. rect() is this object's rectangle in its own space, relative to
// its pivot: size = parent size * (anchor_max - anchor_min) + size_delta,
// lower-left corner = -pivot * size.
//
// The local position (x, y) always equals the anchor point in the parent's
// space plus anchored_position; z is the anchored position's z. When the
// parent's rectangle changes (its size, anchors or pivot), the children keep
// their anchored positions and move with it. Setting the local or world
// position from code updates the anchored position instead. Re-parenting with
// the world pose kept keeps the world position; without it (and when a copy is
// instantiated under a parent) the anchored values are kept and the object
// takes its place in the new parent's rectangle. A parent without a rect
// transform counts as a rectangle of size zero at its origin.
//
// GameObject::add_component<RectTransform>() replaces the plain transform of
// an object, keeping its hierarchy and local pose. UI components (Canvas,
// Graphic, Selectable, ...) add one themselves when they wake; an object built
// inside a template or while inactive should add its RectTransform first.
//
// World positions of objects on a screen-space canvas are screen pixels (see
// Canvas.h).

#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    Vector2 anchor_min() const { return anchor_min_; }
    void set_anchor_min(Vector2 v) { set_anchors(v, anchor_max_); }
    Vector2 anchor_max() const { return anchor_max_; }
    void set_anchor_max(Vector2 v) { set_anchors(anchor_min_, v); }
    void set_anchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 anchored_position() const { return anchored_position_; }
    void set_anchored_position(Vector2 v);
    Vector3 anchored_position_3d() const { return {anchored_position_.x, anchored_position_.y, local_position_.z}; }
    void set_anchored_position_3d(Vector3 v);
    Vector2 size_delta() const { return size_delta_; }
    void set_size_delta(Vector2 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offset_min() const { return anchored_position_ - size_delta_ * pivot_; }
    void set_offset_min(Vector2 v);
    Vector2 offset_max() const { return anchored_position_ + size_delta_ * (Vector2(1, 1) - pivot_); }
    void set_offset_max(Vector2 v);

    // This object's rectangle in its own space (relative to its pivot).
    Rect rect() const;
    // The parent's rectangle (size zero when the parent has no rect transform).
    Rect parent_rect() const;
    RectTransform* parent_rect_transform() const;

    // Makes the rectangle `size` long along the axis, keeping the anchors.
    void set_size_with_current_anchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` away from it, `size` long.
    void set_inset_and_size_from_parent_edge(Edge edge, float inset, float size);
    // Sets one axis' anchors (both at `anchor`), size delta and anchored position at once.
    void set_axis_values(Axis axis, float anchor, float size_delta, float anchored_position);

    // Corners in the own space and in world space: lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector3, 4> local_corners() const;
    std::array<Vector3, 4> world_corners() const;

    void set_local_position(const Vector3& p) override;

    // The rect transform of an object, added when it has a plain transform.
    static RectTransform* ensure(GameObject& object);

protected:
    void on_parent_changed() override;

private:
    Vector2 anchor_point(const Rect& parent) const;
    // Places the local position from the anchored position in the parent's rectangle.
    void place(const Rect& parent);
    // The own rectangle changed: the children follow.
    void rect_changed();
    void parent_rect_changed(const Rect& parent);

    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 anchored_position_{0, 0};
    Vector2 size_delta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
};

} // namespace engine
