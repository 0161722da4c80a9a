#pragma once
// The first city to drive in, laid out from a small grid: a flat ground, road
// strips drawn on it, blocks of buildings as static colliders, a park, and
// street lamps at the block corners. The city scene's builder calls
// BuildCityLayout under its root; the world issues add the road graph,
// traffic and pedestrians on top of it.

#include <span>
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

// One text row per row of cells, north (+z) last: '.' road, 'B' a block of
// four buildings, 'P' a park. Cells are kCityCell units square, the grid
// centred on the origin: streets on the even rows and columns (a ring road
// round the edge), blocks between them.
inline constexpr float kCityCell = 40.0f;
std::span<const std::string_view> CityGrid();

// Builds the city from CityGrid under `root`.
void BuildCityLayout(engine::GameObject& root);

} // namespace content
