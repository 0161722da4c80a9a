#pragma once
// Builds a road graph over a grid of cells: a crossing on every road cell that
// is not a plain straight piece (junctions, corners, dead ends), and every
// street between two crossings as a pair of one-way roads, one lane each
// side of the centre line, driving on the right. Each crossing gets one road
// direction per street leaving it (east, north, west, south) and every road
// end a lane link naming its crossing, whose next points are the roads a car
// may turn into (no U-turn, except at a dead end).

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Spline;
}
class TrafficCross;

class GridRoadBuilder {
public:
    struct Options {
        char roadCell = '.';
        float cellSize = 40;
        float laneOffset = 2.5f;    // from the street's centre line to a lane
        float crossingInset = 12;   // roads start and end this far from a crossing's centre
        float pointSpacing = 14;    // greatest gap between a road's control points
    };
    struct Network {
        std::vector<TrafficCross*> crosses;
        std::vector<engine::Spline*> roads;
        engine::GameObject* roadParent = nullptr;
        engine::GameObject* crossParent = nullptr;
    };

    // Rows run south to north (+z), columns west to east (+x), the grid
    // centred on the origin. Roads go under "<root>/TrafficRoads", crossings
    // under "<root>/TrafficCrosses".
    static Network Build(engine::GameObject& root, std::span<const std::string_view> grid, const Options& options);
    static Network Build(engine::GameObject& root, std::span<const std::string_view> grid) {
        return Build(root, grid, Options{});
    }
    // The centre of a cell.
    static engine::Vector3 CellCentre(std::span<const std::string_view> grid, int row, int col, float cellSize);
};
