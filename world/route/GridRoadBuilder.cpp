/*
 * Turns a character grid into crossings joined by pairs of one-way splines. Build works in three
 * passes: it places a crossing on each node cell, walks east and north from each crossing to lay
 * both lanes of a street, then turns the collected links into road directions and permitted turns.
 * A crossing's index in net.crosses ties the passes together, since cells and sides are indexed by
 * it and at maps a cell back to it. The order matters: roads read the crossings' positions, and
 * turns need the links of all roads. Only directions is filled on a crossing; its connectCrossList
 * and roads are left to InitTrafficCross.
 */
#include "world/route/GridRoadBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficCrossPointInfo.h"

namespace {

using engine::Vector3;

// East, north, west, south: column and row steps.
constexpr int kDc[4] = {1, 0, -1, 0};
// Opposite directions lie two apart, so Build can write dir + 2 for the side on which a street
// going east (0) or north (1) reaches its far crossing.
constexpr int kDr[4] = {0, 1, 0, -1};

struct Grid {
    std::span<const std::string_view> rows;
    char road;
    // Cells outside the grid count as not road, so the neighbour tests need no special case at the
    // edges. The column is checked against its own row's length, which allows rows of unequal
    // length.
    bool is_road(int r, int c) const {
        if (r < 0 || r >= static_cast<int>(rows.size())) return false;
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        if (c < 0 || c >= static_cast<int>(row.size())) return false;
        return row[static_cast<std::size_t>(c)] == road;
    }
    // A road cell that is not a straight piece of street.
    bool is_node(int r, int c) const {
        if (!is_road(r, c)) return false;
        const bool e = is_road(r, c + 1), w = is_road(r, c - 1), n = is_road(r + 1, c), s = is_road(r - 1, c);
        // Straight means exactly two road neighbours facing each other. East and west alone is
        // straight; east and north is a corner, east alone a dead end, and a cell with no road
        // neighbour is a node too.
        const bool straight = (e && w && !n && !s) || (n && s && !e && !w);
        return !straight;
    }
};

// The lane links of one crossing side, gathered while the roads are made.
struct Side {
    // starts holds links on the first points of roads leaving by this side, ends those on the last
    // points of roads arriving on it.
    std::vector<TrafficCrossPointInfo*> starts, ends;
};

TrafficCrossPointInfo* Link(engine::SplineControlPoint* point, TrafficCross* cross) {
    auto* link = TrafficCrossPointInfo::GetTrafficCrossPointInfo(point, false);
    link->_controlPoint = point;
    // TrafficCross::GetTrafficCross and RoadDirection::ConnectedCross find the crossing at a
    // road's end through this field, so both ends of a road must be linked.
    link->targetTrafficCross = cross;
    return link;
}

} // namespace

Vector3 GridRoadBuilder::CellCentre(std::span<const std::string_view> grid, int row, int col, float cellSize) {
    const float rows = static_cast<float>(grid.size());
    // The width comes from row 0, and the check keeps an empty grid from being indexed. With 3
    // columns of size 40, column 0 lies at -60 + 20 = -40, column 1 at 0 and column 2 at 40.
    const float cols = grid.empty() ? 0.0f : static_cast<float>(grid[0].size());
    return {-cols * cellSize * 0.5f + (col + 0.5f) * cellSize, 0, -rows * cellSize * 0.5f + (row + 0.5f) * cellSize};
}

GridRoadBuilder::Network GridRoadBuilder::Build(engine::GameObject& root, std::span<const std::string_view> grid,
                                                const Options& o) {
    Network net;
    const Grid g{grid, o.roadCell};
    net.roadParent = engine::GameObject::create("TrafficRoads", root.transform());
    net.crossParent = engine::GameObject::create("TrafficCrosses", root.transform());

    // at finds a crossing's index from its cell, cells the cell from the index; both grow in step
    // with net.crosses.
    std::map<std::pair<int, int>, int> at;
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c) {
            if (!g.is_node(r, c)) continue;
            engine::GameObject* go = engine::GameObject::create(
                "TrafficCross_" + std::to_string(net.crosses.size()), net.crossParent->transform());
            // make_road takes its end points from these positions, so they must be set before the
            // first road is laid.
            go->transform()->set_position(CellCentre(grid, r, c, o.cellSize));
            auto* cross = go->add_component<TrafficCross>();
            at[{r, c}] = static_cast<int>(net.crosses.size());
            cells.emplace_back(r, c);
            net.crosses.push_back(cross);
        }

    std::vector<std::array<Side, 4>> sides(net.crosses.size());
    // dir_from is the side of the first crossing by which the road leaves, dir_to the side of the
    // second on which it arrives.
    auto make_road = [&](int from_index, int to_index, int dir_from, int dir_to) {
        TrafficCross* from = net.crosses[static_cast<std::size_t>(from_index)];
        TrafficCross* to = net.crosses[static_cast<std::size_t>(to_index)];
        const Vector3 a = from->transform()->position(), b = to->transform()->position();
        const Vector3 d = glm::normalize(b - a);
        // For a road heading east (+x) the cross product points to -z, south, which is the
        // driver's right. The return road has the opposite d, so the same formula puts it on the
        // other side of the centre line.
        const Vector3 right = glm::cross(engine::math::kUp, d) * o.laneOffset;
        // Crossings 40 apart with an inset of 12 leave a road of 16. The inset must stay below
        // half the distance, or the road would run backwards.
        const Vector3 start = a + d * o.crossingInset + right, end = b - d * o.crossingInset + right;
        engine::GameObject* go = engine::GameObject::create("TrafficRoad_" + std::to_string(net.roads.size()),
                                                            net.roadParent->transform());
        go->transform()->set_position((start + end) * 0.5f);
        auto* road = go->add_component<engine::Spline>();
        const float length = glm::length(end - start);
        // Rounding up keeps the gaps within pointSpacing: a length of 16 with spacing 14 gives 2
        // pieces of 8, so 3 points. At least one piece keeps the division below valid and gives
        // the road separate first and last points.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / o.pointSpacing)));
        const engine::Quaternion heading = engine::math::look_rotation(d);
        for (int k = 0; k <= pieces; ++k) {
            const Vector3 p = start + (end - start) * (static_cast<float>(k) / pieces);
            // The road object sits midway between the ends, so points are passed relative to it.
            auto* point = road->add_control_point(p - go->transform()->position());
            point->game_object()->set_name("ControlPoint_" + std::to_string(k));
            point->transform()->set_rotation(heading);
        }
        road->recompute();
        sides[static_cast<std::size_t>(from_index)][static_cast<std::size_t>(dir_from)].starts.push_back(Link(road->first_control_point(), from));
        sides[static_cast<std::size_t>(to_index)][static_cast<std::size_t>(dir_to)].ends.push_back(Link(road->last_control_point(), to));
        net.roads.push_back(road);
    };

    // Each street once, from its western or southern crossing: both lanes.
    for (int i = 0; i < static_cast<int>(net.crosses.size()); ++i) {
        const auto [r0, c0] = cells[static_cast<std::size_t>(i)];
        // Going only east and north meets each street once, from its western or southern end;
        // walking all four ways would lay every road twice.
        for (int dir : {0, 1}) {
            int r = r0 + kDr[dir], c = c0 + kDc[dir];
            while (g.is_road(r, c) && !g.is_node(r, c)) r += kDr[dir], c += kDc[dir];
            // The walk steps over straight cells. Such a cell, entered along its street, has road
            // beyond it, so a walk that begins on road ends on a node; the lookup fails only when
            // no street leaves this way.
            auto it = at.find({r, c});
            if (!g.is_road(r0 + kDr[dir], c0 + kDc[dir]) || it == at.end()) continue;
            make_road(i, it->second, dir, dir + 2);
            make_road(it->second, i, dir + 2, dir);
        }
    }

    // Directions in side order, and the turns a car may take at each crossing.
    for (std::size_t i = 0; i < net.crosses.size(); ++i) {
        TrafficCross* cross = net.crosses[i];
        auto& s = sides[i];
        for (int dir = 0; dir < 4; ++dir) {
            Side& side = s[static_cast<std::size_t>(dir)];
            // Sides without a street are left out, so an index in directions is not a direction
            // number: a corner joining north and west has them at 0 and 1.
            if (side.starts.empty() && side.ends.empty()) continue;
            RoadDirection direction;
            for (auto* l : side.starts) direction.pointInList.emplace_back(l), direction.allPoints.emplace_back(l);
            for (auto* l : side.ends) direction.pointOutList.emplace_back(l), direction.allPoints.emplace_back(l);
            cross->directions.push_back(std::move(direction));
        }
        int streets = 0;
        for (const Side& side : s) streets += !side.starts.empty();
        for (int in = 0; in < 4; ++in)
            for (TrafficCrossPointInfo* arriving : s[static_cast<std::size_t>(in)].ends)
                for (int out = 0; out < 4; ++out) {
                    // A car may not turn back into the street it came from unless that is the only
                    // one. Without this exception a link arriving at a dead end would have no next
                    // segments.
                    if (out == in && streets > 1) continue;
                    for (TrafficCrossPointInfo* leaving : s[static_cast<std::size_t>(out)].starts)
                        arriving->AddNextSegments(leaving);
                }
    }
    return net;
}
