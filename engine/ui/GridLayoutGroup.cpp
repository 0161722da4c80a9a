/*
 * Lays children out in a grid of equal cells, whose size comes from cell_size_ and not from the
 * children. The input methods work out how many columns and rows are wanted and report the space
 * for them; the set methods then size and place the cells. The horizontal steps must come before
 * the vertical ones, since a flexible grid derives its rows from the width the rectangle has by
 * then.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

ENGINE_CLASS(GridLayoutGroup, LayoutGroup, "GridLayoutGroup") {}

namespace {
int ceil_to_int(float v) { return static_cast<int>(std::ceil(v)); }
} // namespace

void GridLayoutGroup::calculate_layout_input_horizontal() {
    // The base step runs before the children are counted.
    LayoutGroup::calculate_layout_input_horizontal();
    int count = static_cast<int>(rect_children_.size());
    int min_columns, preferred_columns;
    if (constraint_ == Constraint::FixedColumnCount) {
        min_columns = preferred_columns = constraint_count_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up, with a little taken off so that a float error in an exact division cannot add
        // a column: 6 children in 3 rows give 1.999 and so 2 columns, 7 give 2.332 and so 3.
        min_columns = preferred_columns = ceil_to_int(static_cast<float>(count) / constraint_count_ - 0.001f);
    } else {
        min_columns = 1;
        // Prefers a grid close to square: 10 children have a root of about 3.16, so 4 columns.
        preferred_columns = ceil_to_int(std::sqrt(static_cast<float>(count)));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column brings one spacing, and the last one is taken off again as gaps lie only between
    // cells: 3 columns of 100 with spacing 10 take 330 - 10 = 320, plus padding.
    set_layout_input_for_axis(pad + (cell_size_.x + spacing_.x) * min_columns - spacing_.x,
                              pad + (cell_size_.x + spacing_.x) * preferred_columns - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculate_layout_input_vertical() {
    int count = static_cast<int>(rect_children_.size());
    int min_rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        min_rows = ceil_to_int(static_cast<float>(count) / constraint_count_ - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        min_rows = constraint_count_;
    } else {
        float width = rect_transform()->rect().width;
        // One spacing is added to the width because the last cell needs none after it: with no
        // padding, 320 wide, cells of 100 and spacing 10 give 330 / 110 = 3 columns, where 320 /
        // 110 would give 2. The 0.001 keeps an exact fit from being rounded down.
        int cells_x = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                               (cell_size_.x + spacing_.x))));
        min_rows = ceil_to_int(static_cast<float>(count) / cells_x);
    }
    float min_space = static_cast<float>(padding().vertical()) + (cell_size_.y + spacing_.y) * min_rows - spacing_.y;
    // Minimum and preferred are the same, as the number of rows is already settled here.
    set_layout_input_for_axis(min_space, min_space, -1, 1);
}

void GridLayoutGroup::set_layout_horizontal() { set_cells_along_axis(0); }
void GridLayoutGroup::set_layout_vertical() { set_cells_along_axis(1); }

void GridLayoutGroup::set_cells_along_axis(int axis) {
    int count = static_cast<int>(rect_children_.size());
    // The horizontal pass only sizes the cells; the vertical pass places them.
    if (axis == 0) {
        for (RectTransform* child : rect_children_) {
            // Both sizes are written now and the positions kept. Placing has to wait, because with
            // a vertical start axis even a cell's column depends on how many rows fit the height.
            child->set_axis_values(RectTransform::Axis::Horizontal, 0.0f, cell_size_.x, child->anchored_position().x);
            child->set_axis_values(RectTransform::Axis::Vertical, 1.0f, cell_size_.y, child->anchored_position().y);
        }
        return;
    }
    Rect r = rect_transform()->rect();
    float width = r.width, height = r.height;
    int cells_x = 1, cells_y = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cells_x = constraint_count_;
        if (count > cells_x) cells_y = count / cells_x + (count % cells_x > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cells_y = constraint_count_;
        if (count > cells_y) cells_x = count / cells_y + (count % cells_y > 0 ? 1 : 0);
    } else {
        // A step of zero or less would never fill the width, so the count is unlimited here and
        // the clamps below bring it down to the number of children.
        cells_x = cell_size_.x + spacing_.x <= 0
                      ? INT_MAX
                      : std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                                (cell_size_.x + spacing_.x))));
        cells_y = cell_size_.y + spacing_.y <= 0
                      ? INT_MAX
                      : std::max(1, static_cast<int>(std::floor((height - padding().vertical() + spacing_.y + 0.001f) /
                                                                (cell_size_.y + spacing_.y))));
    }
    // The corner's number holds two choices: the remainder mirrors the columns and the quotient
    // the rows, so 3 mirrors both.
    int corner_x = static_cast<int>(start_corner_) % 2;
    int corner_y = static_cast<int>(start_corner_) / 2;
    int cells_per_main_axis, actual_x, actual_y;
    if (start_axis_ == Axis::Horizontal) {
        cells_per_main_axis = cells_x;
        actual_x = std::clamp(cells_x, 1, std::max(count, 1));
        // The actual counts cover only the cells in use, so that the filled block is what gets
        // aligned: 5 children with room for 3 by 4 cells use 3 columns and 2 rows.
        actual_y = std::clamp(cells_y, 1, std::max(1, ceil_to_int(static_cast<float>(count) / cells_per_main_axis)));
    } else {
        cells_per_main_axis = cells_y;
        actual_y = std::clamp(cells_y, 1, std::max(count, 1));
        actual_x = std::clamp(cells_x, 1, std::max(1, ceil_to_int(static_cast<float>(count) / cells_per_main_axis)));
    }
    Vector2 required(actual_x * cell_size_.x + (actual_x - 1) * spacing_.x,
                     actual_y * cell_size_.y + (actual_y - 1) * spacing_.y);
    Vector2 start(get_start_offset(0, required.x, width), get_start_offset(1, required.y, height));
    for (int i = 0; i < count; ++i) {
        int pos_x, pos_y;
        if (start_axis_ == Axis::Horizontal) {
            // With 3 cells in a row, child 4 (counted from 0) lands in column 1 of row 1.
            pos_x = i % cells_per_main_axis;
            pos_y = i / cells_per_main_axis;
        } else {
            pos_x = i / cells_per_main_axis;
            pos_y = i % cells_per_main_axis;
        }
        // Mirrors within the columns in use, not all that would fit, so the cells stay inside the
        // aligned block. With 3 columns, column 0 becomes 2, and a short last row sits at the
        // right.
        if (corner_x == 1) pos_x = actual_x - 1 - pos_x;
        if (corner_y == 1) pos_y = actual_y - 1 - pos_y;
        set_child_along_axis(rect_children_[static_cast<std::size_t>(i)], 0,
                             start.x + (cell_size_.x + spacing_.x) * pos_x, cell_size_.x);
        set_child_along_axis(rect_children_[static_cast<std::size_t>(i)], 1,
                             start.y + (cell_size_.y + spacing_.y) * pos_y, cell_size_.y);
    }
}

} // namespace engine
