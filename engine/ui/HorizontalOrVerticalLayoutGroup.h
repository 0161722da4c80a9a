#pragma once
// Lays the children out in a row (horizontal) or a column (vertical), in
// child order, `spacing` apart. With child_control_width/height the group
// sizes the children on that axis from their layout sizes: between their
// minimum and preferred sizes as the room allows, and room beyond the
// preferred sizes shared out by flexible size (child_force_expand_* makes
// every child at least 1 flexible). Without control a child keeps its size.
// Across the row (column) each child gets the room up to its preferred size
// (all the room when it is flexible), aligned by child_alignment when it is
// smaller; along it the whole run is aligned when no child is flexible.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_ABSTRACT_COMPONENT(HorizontalOrVerticalLayoutGroup)
public:
    float spacing() const { return spacing_; }
    void set_spacing(float s) { spacing_ = s; }
    bool child_force_expand_width() const { return child_force_expand_width_; }
    void set_child_force_expand_width(bool v) { child_force_expand_width_ = v; }
    bool child_force_expand_height() const { return child_force_expand_height_; }
    void set_child_force_expand_height(bool v) { child_force_expand_height_ = v; }
    bool child_control_width() const { return child_control_width_; }
    void set_child_control_width(bool v) { child_control_width_ = v; }
    bool child_control_height() const { return child_control_height_; }
    void set_child_control_height(bool v) { child_control_height_ = v; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other);

    void calc_along_axis(int axis, bool is_vertical);
    void set_children_along_axis(int axis, bool is_vertical);

private:
    // A child's sizes on the axis (cached by calc_along_axis for the set pass).
    void get_child_sizes(std::size_t index, int axis, bool control_size, bool force_expand, float& min,
                         float& preferred, float& flexible) const;
    std::vector<LayoutUtility::Sizes> child_sizes_[2];

    float spacing_ = 0.0f;
    bool child_force_expand_width_ = true;
    bool child_force_expand_height_ = true;
    bool child_control_width_ = true;
    bool child_control_height_ = true;
};

} // namespace engine
