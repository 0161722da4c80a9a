#pragma once
// Reads the ground surface of the active terrain: the weights of its texture
// layers (asphalt, grass, gravel ...) under a world position, as the layer
// map stores them. The active terrain is the first enabled terrain with data
// on an active object of the loaded scenes.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Terrain;
}

class TerrainSurface {
public:
    // One weight per layer of the active terrain; empty without an active
    // terrain, without a layer map or outside it.
    static std::vector<float> GetTextureMix(const engine::Vector3& worldPos);
    static engine::Terrain* ActiveTerrain();
};
