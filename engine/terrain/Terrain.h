#pragma once
// A height-map terrain placed by its object's transform: its grid origin is
// the object's position, the grid runs along the local X and Z axes.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

class Terrain : public Behaviour {
    ENGINE_COMPONENT(Terrain)
public:
    Terrain() = default;

    const std::shared_ptr<TerrainData>& terrain_data() const { return data_; }
    void set_terrain_data(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }

    // The grid point nearest to a world position (may lie outside the grid).
    void world_to_grid(const Vector3& world, int& x, int& z) const;
    // The world position of a grid point at its stored height.
    Vector3 grid_to_world(int x, int z) const;
    // The terrain's world height under a world position (0 without data).
    float sample_height(const Vector3& world) const;

private:
    std::shared_ptr<TerrainData> data_;
};

} // namespace engine
