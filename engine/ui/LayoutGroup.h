#pragma once
// Base of the layout groups: places and sizes the children of its object
// (active children with a rect transform that do not ignore layout), inside
// its rectangle less the padding, and tells its own parent the size the
// children need (min, preferred and flexible sizes of the group as a layout
// element). Children are placed from the upper-left corner: their anchors are
// set to the left edge (x) and the top edge (y) of the group's rectangle.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
    ENGINE_ABSTRACT_COMPONENT(LayoutGroup)
public:
    RectOffset& padding() { return padding_; }
    const RectOffset& padding() const { return padding_; }
    void set_padding(const RectOffset& p) { padding_ = p; }
    TextAnchor child_alignment() const { return child_alignment_; }
    void set_child_alignment(TextAnchor a) { child_alignment_ = a; }

    RectTransform* rect_transform() const;
    // The children laid out in the last pass.
    const std::vector<RectTransform*>& rect_children() const { return rect_children_; }

    // Collects the children to lay out (subclasses then compute their sizes).
    void calculate_layout_input_horizontal() override;
    float min_width() const override { return total_min_[0]; }
    float preferred_width() const override { return total_preferred_[0]; }
    float flexible_width() const override { return total_flexible_[0]; }
    float min_height() const override { return total_min_[1]; }
    float preferred_height() const override { return total_preferred_[1]; }
    float flexible_height() const override { return total_flexible_[1]; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    float total_min_size(int axis) const { return total_min_[axis]; }
    float total_preferred_size(int axis) const { return total_preferred_[axis]; }
    float total_flexible_size(int axis) const { return total_flexible_[axis]; }
    void set_layout_input_for_axis(float min, float preferred, float flexible, int axis);
    // Where content of that length (padding not included) starts, by the alignment.
    float get_start_offset(int axis, float required_space_without_padding) const;
    // The same with the group's length on the axis already known.
    float get_start_offset(int axis, float required_space_without_padding, float available) const;
    float alignment_on_axis(int axis) const { return engine::alignment_on_axis(child_alignment_, axis); }
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge, `size` long.
    static void set_child_along_axis(RectTransform* child, int axis, float pos, float size);
    // The same keeping the child's own size.
    static void set_child_along_axis(RectTransform* child, int axis, float pos);

    std::vector<RectTransform*> rect_children_;

private:
    RectOffset padding_;
    TextAnchor child_alignment_ = TextAnchor::UpperLeft;
    float total_min_[2] = {0, 0};
    float total_preferred_[2] = {0, 0};
    float total_flexible_[2] = {0, 0};
};

} // namespace engine
