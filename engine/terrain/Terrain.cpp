/*
 * Places a height grid in the world: converts between world positions and grid points and reads
 * the ground height, going through the object's transform and leaving storage and interpolation to
 * the terrain data.
 */
#include "engine/terrain/Terrain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_CLASS(Terrain, Behaviour, "Terrain") {}

void Terrain::world_to_grid(const Vector3& world, int& x, int& z) const {
    x = z = 0;
    if (!data_) return;
    Vector3 local = transform()->inverse_transform_point(world);
    const float steps = static_cast<float>(data_->heightmap_resolution() - 1);
    // Rounds to the nearest grid point without clamping, so callers must expect negative or too
    // large results. With size 100 and 33 points a side, local x 50 is 50 / 100 * 32 = 16.
    x = static_cast<int>(std::lround(data_->size().x > 0 ? local.x / data_->size().x * steps : 0.0f));
    z = static_cast<int>(std::lround(data_->size().z > 0 ? local.z / data_->size().z * steps : 0.0f));
}

Vector3 Terrain::grid_to_world(int x, int z) const {
    if (!data_) return transform()->position();
    const float steps = static_cast<float>(data_->heightmap_resolution() - 1);
    // A point outside the grid is placed by the same spacing, at height 0.
    Vector3 local(static_cast<float>(x) * data_->size().x / steps, data_->get_height(x, z) * data_->size().y,
                  static_cast<float>(z) * data_->size().z / steps);
    return transform()->transform_point(local);
}

float Terrain::sample_height(const Vector3& world) const {
    if (!data_) return 0.0f;
    Vector3 local = transform()->inverse_transform_point(world);
    // The incoming height is discarded and replaced by the ground's, then the point returns to
    // world space. Positions beyond the edge use the edge's height.
    Vector3 on = transform()->transform_point(Vector3(local.x, data_->interpolated_height(local.x, local.z), local.z));
    return on.y;
}

} // namespace engine
