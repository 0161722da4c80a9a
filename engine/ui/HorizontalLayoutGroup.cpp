/*
 * Lays the children out in a row by passing is_vertical = false to the shared passes of the base;
 * the horizontal input pass comes first, as it collects the children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_CLASS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup, "HorizontalLayoutGroup") {}

void HorizontalLayoutGroup::calculate_layout_input_horizontal() {
    LayoutGroup::calculate_layout_input_horizontal();
    calc_along_axis(0, false);
}

void HorizontalLayoutGroup::calculate_layout_input_vertical() { calc_along_axis(1, false); }
void HorizontalLayoutGroup::set_layout_horizontal() { set_children_along_axis(0, false); }
void HorizontalLayoutGroup::set_layout_vertical() { set_children_along_axis(1, false); }

} // namespace engine
