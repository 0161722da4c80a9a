#pragma once
// A row of a road tile's exit table: for the direction a chain of tiles
// arrives with, the headings the tile may take and where the road then leaves
// it (grid steps: x along world x, y along world z).

#include <vector>

#include "engine/core/Math.h"

struct MapData {
    engine::Vector2 inMap{0, 0};
    std::vector<float> outRotate;
    std::vector<engine::Vector2> outMap;
};
