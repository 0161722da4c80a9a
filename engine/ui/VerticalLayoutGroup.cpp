/*
 * Runs the shared row-or-column layout code as a column: the second argument is true throughout,
 * and the first picks the axis, 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_CLASS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, "VerticalLayoutGroup") {}

void VerticalLayoutGroup::calculate_layout_input_horizontal() {
    LayoutGroup::calculate_layout_input_horizontal();
    calc_along_axis(0, true);
}

void VerticalLayoutGroup::calculate_layout_input_vertical() { calc_along_axis(1, true); }
void VerticalLayoutGroup::set_layout_horizontal() { set_children_along_axis(0, true); }
void VerticalLayoutGroup::set_layout_vertical() { set_children_along_axis(1, true); }

} // namespace engine
