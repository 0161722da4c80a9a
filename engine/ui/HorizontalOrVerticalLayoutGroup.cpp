/*
 * Computes and applies the layout of a single run of children, for rows and columns alike. On each
 * axis calc_along_axis comes first: it caches the children's sizes when the group controls them
 * and stores the group's totals. set_children_along_axis then reads that cache and those totals to
 * place the children in the rectangle's real size. The child list must stay the same between the
 * two, since cached sizes are matched to children by index.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

ENGINE_CLASS(HorizontalOrVerticalLayoutGroup, LayoutGroup, "HorizontalOrVerticalLayoutGroup") {}

// Copies the settings only. The size cache stays empty, because it describes the other group's
// children; a calc pass must fill it before children are set.
HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other)
    : LayoutGroup(other), spacing_(other.spacing_), child_force_expand_width_(other.child_force_expand_width_),
      child_force_expand_height_(other.child_force_expand_height_), child_control_width_(other.child_control_width_),
      child_control_height_(other.child_control_height_) {}

void HorizontalOrVerticalLayoutGroup::get_child_sizes(std::size_t index, int axis, bool control_size,
                                                      bool force_expand, float& min, float& preferred,
                                                      float& flexible) const {
    // An uncontrolled child counts its present size as both minimum and preferred, so it never
    // shrinks or grows. The controlled branch indexes the cache unchecked and relies on
    // calc_along_axis having run for this axis with control on.
    if (!control_size) {
        min = rect_children_[index]->size_delta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        const LayoutUtility::Sizes& s = child_sizes_[axis][index];
        min = s.min;
        preferred = s.preferred;
        flexible = s.flexible;
    }
    if (force_expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calc_along_axis(int axis, bool is_vertical) {
    float combined_padding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool control = axis == 0 ? child_control_width_ : child_control_height_;
    bool expand = axis == 0 ? child_force_expand_width_ : child_force_expand_height_;
    float total_min = combined_padding, total_preferred = combined_padding, total_flexible = 0;
    // True when the axis crosses the run: a row (is_vertical false) gives false for axis 0 and
    // true for axis 1, a column the reverse.
    bool along_other_axis = is_vertical != (axis == 1);
    auto& sizes = child_sizes_[axis];
    sizes.clear();
    if (control)
        for (RectTransform* child : rect_children_)
            sizes.push_back(LayoutUtility::get_sizes(*child, static_cast<RectTransform::Axis>(axis)));
    for (std::size_t i = 0; i < rect_children_.size(); ++i) {
        float min, preferred, flexible;
        get_child_sizes(i, axis, control, expand, min, preferred, flexible);
        if (along_other_axis) {
            // Across the run the children lie side by side, so the largest one decides the group's
            // size; along it their sizes add up.
            total_min = std::max(min + combined_padding, total_min);
            total_preferred = std::max(preferred + combined_padding, total_preferred);
            total_flexible = std::max(flexible, total_flexible);
        } else {
            total_min += min + spacing_;
            total_preferred += preferred + spacing_;
            total_flexible += flexible;
        }
    }
    // The loop added a spacing after every child, one too many. With padding 20, spacing 10 and
    // minimums 30 and 50 the sum is 120, and 110 after this step. Without children nothing was
    // added, so only the padding remains.
    if (!along_other_axis && !rect_children_.empty()) {
        total_min -= spacing_;
        total_preferred -= spacing_;
    }
    // A child may prefer less than its minimum. Raising the total keeps preferred at or above
    // minimum, which the interpolation in the set pass divides by.
    total_preferred = std::max(total_min, total_preferred);
    set_layout_input_for_axis(total_min, total_preferred, total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::set_children_along_axis(int axis, bool is_vertical) {
    float size = rect_transform()->rect().size()[axis];
    bool control = axis == 0 ? child_control_width_ : child_control_height_;
    bool expand = axis == 0 ? child_force_expand_width_ : child_force_expand_height_;
    float alignment = alignment_on_axis(axis);
    float combined_padding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool along_other_axis = is_vertical != (axis == 1);
    if (along_other_axis) {
        float inner = size - combined_padding;
        for (std::size_t i = 0; i < rect_children_.size(); ++i) {
            RectTransform* child = rect_children_[i];
            float min, preferred, flexible;
            get_child_sizes(i, axis, control, expand, min, preferred, flexible);
            // With inner 80, minimum 20 and preferred 50, a rigid child gets 50 and a flexible one
            // 80. A minimum above inner wins, and the child then overflows the padding.
            float required = math::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = get_start_offset(axis, required, size);
            if (control) {
                set_child_along_axis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its share: a share of 100, a
                // child of 40 and an alignment of 0.5 move it by 30.
                float offset_in_cell = (required - child->size_delta()[axis]) * alignment;
                set_child_along_axis(child, axis, start + offset_in_cell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float item_flexible_multiplier = 0;
    // Room beyond the preferred total either shifts the whole run or feeds the flexible children.
    // Padding is taken off for get_start_offset because that adds it again. With size 300,
    // preferred 200 and total flexible 2, each flexible unit is worth 50.
    float surplus = size - total_preferred_size(axis);
    if (surplus > 0) {
        if (total_flexible_size(axis) == 0)
            pos = get_start_offset(axis, total_preferred_size(axis) - combined_padding, size);
        else if (total_flexible_size(axis) > 0)
            item_flexible_multiplier = surplus / total_flexible_size(axis);
    }
    // How far children grow from minimum to preferred: size 150 between totals 100 and 200 gives
    // 0.5. Below the minimum total it stays 0, so children keep their minimums and the run
    // overflows. Equal totals are skipped to avoid dividing by zero.
    float min_max_lerp = 0;
    if (total_min_size(axis) != total_preferred_size(axis))
        min_max_lerp = math::clamp01((size - total_min_size(axis)) / (total_preferred_size(axis) - total_min_size(axis)));
    for (std::size_t i = 0; i < rect_children_.size(); ++i) {
        RectTransform* child = rect_children_[i];
        float min, preferred, flexible;
        get_child_sizes(i, axis, control, expand, min, preferred, flexible);
        // The flexible part is non-zero only when there is surplus, and by then the interpolation
        // has already reached the preferred size.
        float child_size = min + (preferred - min) * min_max_lerp + flexible * item_flexible_multiplier;
        if (control) {
            set_child_along_axis(child, axis, pos, child_size);
        } else {
            float offset_in_cell = (child_size - child->size_delta()[axis]) * alignment;
            set_child_along_axis(child, axis, pos + offset_in_cell);
        }
        pos += child_size + spacing_;
    }
}

} // namespace engine
