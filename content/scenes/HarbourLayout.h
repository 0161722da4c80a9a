#pragma once
// The harbour, the second map's district: a grid of its own east of the
// city, on its own walled ground. Streets on the even rows and columns as
// downtown, with warehouses, container yards, a park, a lighthouse plaza
// (the district's landmark) and the quay along its northern edge, where the
// water begins. The city scene's builder calls BuildHarbourLayout beside the
// city; the second map's levels are laid out on these streets.

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// One text row per row of cells, north (+z) last: '.' road, 'W' warehouses,
// 'C' a container yard, 'P' a park, 'L' the lighthouse plaza, '~' water.
inline constexpr float kHarbourCell = 40.0f;
// The grid's centre in the world, well clear of the city's walls.
inline const engine::Vector3 kHarbourCentre{840.0f, 0.0f, 0.0f};
std::span<const std::string_view> HarbourGrid();

// The world centre of the cell at (row, column), at ground height.
engine::Vector3 HarbourCellCentre(int row, int col);

// Builds the harbour under `root`.
void BuildHarbourLayout(engine::GameObject& root);

} // namespace content
