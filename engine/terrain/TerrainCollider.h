#pragma once
// The collider of a height-map terrain: Bullet's heightfield over the grid of
// its terrain data (static geometry, like a mesh collider). It takes a copy
// of the heights when the data is set; refresh() takes them again after edits.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

class TerrainCollider : public Collider {
    ENGINE_COMPONENT(TerrainCollider)
public:
    TerrainCollider() = default;
    TerrainCollider(const TerrainCollider&) = default;

    const std::shared_ptr<TerrainData>& terrain_data() const { return data_; }
    void set_terrain_data(std::shared_ptr<TerrainData> data);
    void refresh();

    ShapeParams shape_params() const override;

private:
    std::shared_ptr<TerrainData> data_;
    std::shared_ptr<const CollisionHeightfield> grid_;
    Vector3 centre_{0, 0, 0};
};

} // namespace engine
