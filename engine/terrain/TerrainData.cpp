/*
 * Stores a square height grid and a separate grid of texture layer weights, both as flat arrays in
 * rows of increasing z. Setting a resolution allocates and resets the matching array, and
 * single-cell access checks its coordinates against that resolution. Height writes and resizes
 * raise revision_, while layer weights leave it alone.
 */
#include "engine/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// A refused resolution keeps the old grid, so there are at least 2 points a side, which
// interpolated_height needs for a cell. Setting the same resolution again still clears the
// heights.
void TerrainData::set_heightmap_resolution(int resolution) {
    if (resolution < 2) {
        log_error("A terrain needs at least 2 grid points a side, not " + std::to_string(resolution));
        return;
    }
    resolution_ = resolution;
    heights_.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution), 0.0f);
    ++revision_;
}

float TerrainData::get_height(int x, int z) const {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return 0.0f;
    // With 33 points a side, (2, 1) is at 1 * 33 + 2 = 35.
    return heights_[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)];
}

bool TerrainData::set_height(int x, int z, float height) {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return false;
    heights_[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)] =
        std::clamp(height, 0.0f, 1.0f);
    ++revision_;
    return true;
}

float TerrainData::interpolated_height(float local_x, float local_z) const {
    const float steps = static_cast<float>(resolution_ - 1);
    // Clamping to the grid makes positions beyond the edge take the edge's height; a size of zero
    // maps everything to the first row or column.
    float gx = std::clamp(size_.x > 0 ? local_x / size_.x * steps : 0.0f, 0.0f, steps);
    float gz = std::clamp(size_.z > 0 ? local_z / size_.z * steps : 0.0f, 0.0f, steps);
    // The cell's lower corner stops one short of the last point so that x0 + 1 stays on the grid.
    // At the far edge of 33 points gx is 32, x0 is 31 and fx is 1, which takes the last point
    // whole.
    int x0 = std::min(static_cast<int>(gx), resolution_ - 2), z0 = std::min(static_cast<int>(gz), resolution_ - 2);
    float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
    // Blends along X on the two rows of the cell, then between the rows along Z.
    float a = get_height(x0, z0) * (1 - fx) + get_height(x0 + 1, z0) * fx;
    float b = get_height(x0, z0 + 1) * (1 - fx) + get_height(x0 + 1, z0 + 1) * fx;
    return (a * (1 - fz) + b * fz) * size_.y;
}

void TerrainData::set_alphamap_resolution(int resolution) {
    if (resolution < 1) {
        log_error("A terrain's layer map needs at least 1 texel a side, not " + std::to_string(resolution));
        return;
    }
    alphamap_resolution_ = resolution;
    // The layer count is fixed here, so a later change to terrainLayers has no effect on the map
    // until this is called again, which also resets the weights.
    alphamap_layers_ = std::max(1, static_cast<int>(terrainLayers.size()));
    const std::size_t texels = static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
    alphamap_.assign(texels * static_cast<std::size_t>(alphamap_layers_), 0.0f);
    // The weights of a texel lie side by side, so layer 0 comes at every alphamap_layers_-th
    // entry: 0, 3, 6 and 9 for 2 texels a side and 3 layers.
    for (std::size_t i = 0; i < texels; ++i) alphamap_[i * static_cast<std::size_t>(alphamap_layers_)] = 1.0f;
}

std::vector<float> TerrainData::get_alphamap(int x, int z) const {
    if (x < 0 || z < 0 || x >= alphamap_resolution_ || z >= alphamap_resolution_) return {};
    const std::size_t layers = static_cast<std::size_t>(alphamap_layers_);
    // With 4 texels a side and 3 layers, texel (1, 2) starts at (2 * 4 + 1) * 3 = 27 and takes
    // entries 27 to 29.
    const std::size_t at = (static_cast<std::size_t>(z) * static_cast<std::size_t>(alphamap_resolution_) +
                            static_cast<std::size_t>(x)) * layers;
    return {alphamap_.begin() + static_cast<std::ptrdiff_t>(at), alphamap_.begin() + static_cast<std::ptrdiff_t>(at + layers)};
}

// Weights are stored as given, neither clamped nor scaled to add up to 1, so that is left to the
// caller.
bool TerrainData::set_alphamap(int x, int z, const std::vector<float>& weights) {
    if (x < 0 || z < 0 || x >= alphamap_resolution_ || z >= alphamap_resolution_) return false;
    if (weights.size() != static_cast<std::size_t>(alphamap_layers_)) return false;
    const std::size_t at = (static_cast<std::size_t>(z) * static_cast<std::size_t>(alphamap_resolution_) +
                            static_cast<std::size_t>(x)) * weights.size();
    std::copy(weights.begin(), weights.end(), alphamap_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

} // namespace engine
