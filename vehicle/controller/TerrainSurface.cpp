/*
 * Finds which texture layers lie under a world point. The point is brought into the terrain's
 * local space, scaled to a cell of the layer map and looked up; a point that has no cell gives an
 * empty list.
 */
#include "vehicle/controller/TerrainSurface.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/terrain/Terrain.h"

engine::Terrain* TerrainSurface::ActiveTerrain() {
    for (engine::Terrain* terrain : engine::Engine::current().find_objects_of_type<engine::Terrain>())
        if (terrain->is_active_and_enabled() && terrain->terrain_data()) return terrain;
    return nullptr;
}

std::vector<float> TerrainSurface::GetTextureMix(const engine::Vector3& worldPos) {
    engine::Terrain* terrain = ActiveTerrain();
    if (!terrain) return {};
    const engine::TerrainData& data = *terrain->terrain_data();
    const engine::Vector3& size = data.size();
    if (size.x <= 0 || size.z <= 0) return {};
    // The offset from the terrain's origin, along its own axes.
    const engine::Vector3 local = terrain->transform()->inverse_transform_point(worldPos);
    const float texels = static_cast<float>(data.alphamap_resolution());
    // At x = 100 on a terrain 500 wide with 512 cells this gives 102.4, so cell 102. Rounding down
    // turns -0.3 into -1, which the range test rejects, where a plain cast would give 0.
    const float mapX = std::floor(local.x / size.x * texels);
    const float mapZ = std::floor(local.z / size.z * texels);
    if (mapX < 0 || mapZ < 0 || mapX >= texels || mapZ >= texels) return {};
    return data.get_alphamap(static_cast<int>(mapX), static_cast<int>(mapZ));
}
