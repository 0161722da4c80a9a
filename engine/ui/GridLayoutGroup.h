#pragma once
// Lays the children out in a grid of cells of cell_size, `spacing` apart,
// filling rows (start_axis Horizontal) or columns (Vertical) first from the
// start corner. The number of columns is constraint_count (FixedColumnCount),
// follows from a fixed number of rows (FixedRowCount), or is as many as fit
// the width (Flexible). The block of cells is aligned by child_alignment.
// Every child is sized to the cell.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner start_corner() const { return start_corner_; }
    void set_start_corner(Corner c) { start_corner_ = c; }
    Axis start_axis() const { return start_axis_; }
    void set_start_axis(Axis a) { start_axis_ = a; }
    Vector2 cell_size() const { return cell_size_; }
    void set_cell_size(Vector2 s) { cell_size_ = s; }
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c) { constraint_ = c; }
    int constraint_count() const { return constraint_count_; }
    void set_constraint_count(int n) { constraint_count_ = n < 1 ? 1 : n; }

    void calculate_layout_input_horizontal() override;
    void calculate_layout_input_vertical() override;
    void set_layout_horizontal() override;
    void set_layout_vertical() override;

private:
    void set_cells_along_axis(int axis);

    Corner start_corner_ = Corner::UpperLeft;
    Axis start_axis_ = Axis::Horizontal;
    Vector2 cell_size_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraint_count_ = 2;
};

} // namespace engine
