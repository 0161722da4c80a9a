#pragma once
// The terrain tools' file: a height-map terrain as JSON text,
//   {"resolution": N, "size": [x, y, z], "heights": [N * N fractions, row by row along X, rows along Z]}
// written whole next to its place and renamed into it; read back refusing
// anything that does not fit (the terrain is left as it was then).

#include <string>

#include "engine/terrain/TerrainData.h"

class TerrainFile {
public:
    static constexpr int kMaxResolution = 4097;

    static bool Read(const std::string& path, engine::TerrainData& data, std::string* error = nullptr);
    static bool Write(const std::string& path, const engine::TerrainData& data, std::string* error = nullptr);
};
