#include "content/scenes/CityTrafficLanes.h"

#include <string_view>

#include "content/scenes/CityLayout.h"

namespace content {

namespace {
constexpr float kLaneOffset = 5.0f;
}

// Every row or column of the grid that is road from edge to edge is a
// street; each of its two lanes is cut at every cell edge into lanes of one
// cell, each leading into the next, and at the city's edge into the other
// lane (a turn-round).
std::vector<TrafficLane> CityTrafficLanes() {
    const auto grid = CityGrid();
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    const float half_w = cols * kCityCell * 0.5f, half_h = rows * kCityCell * 0.5f;
    std::vector<TrafficLane> lanes;
    // One street: `cells` cells from `start` along `dir`, lanes offset along `side` (the right of dir).
    auto street = [&](engine::Vector3 start, engine::Vector3 dir, engine::Vector3 side, int cells) {
        const int base = static_cast<int>(lanes.size());
        for (int sense = 0; sense < 2; ++sense) {
            const engine::Vector3 d = sense ? -dir : dir;
            const engine::Vector3 right = sense ? -side : side;
            const engine::Vector3 from = (sense ? start + dir * (cells * kCityCell) : start) + right * kLaneOffset;
            for (int c = 0; c < cells; ++c) {
                TrafficLane lane;
                lane.points = {from + d * (c * kCityCell), from + d * ((c + 1) * kCityCell)};
                const int me = base + sense * cells + c;
                lane.next = {c + 1 < cells ? me + 1 : base + (1 - sense) * cells};
                lanes.push_back(lane);
            }
        }
    };
    for (int r = 0; r < rows; ++r)
        if (grid[static_cast<std::size_t>(r)].find_first_not_of('.') == std::string_view::npos)
            street({-half_w, 0, -half_h + (r + 0.5f) * kCityCell}, {1, 0, 0}, {0, 0, -1}, cols);
    for (int c = 0; c < cols; ++c) {
        bool all = true;
        for (int r = 0; r < rows; ++r) all = all && grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '.';
        if (all) street({-half_w + (c + 0.5f) * kCityCell, 0, -half_h}, {0, 0, 1}, {1, 0, 0}, rows);
    }
    return lanes;
}

} // namespace content
