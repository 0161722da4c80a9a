/*
 * Turns terrain data into a heightfield for the physics shape. refresh copies the heights and
 * works out their centre, and shape_params hands both over.
 */
#include "engine/terrain/TerrainCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(TerrainCollider, Collider, "TerrainCollider") {}

void TerrainCollider::set_terrain_data(std::shared_ptr<TerrainData> data) {
    data_ = std::move(data);
    refresh();
}

void TerrainCollider::refresh() {
    grid_.reset();
    if (data_) {
        // A new grid is built each time instead of changing the old one, so a holder of the
        // earlier shared grid keeps consistent heights.
        auto g = std::make_shared<CollisionHeightfield>();
        g->columns = g->rows = data_->heightmap_resolution();
        g->size = data_->size();
        g->heights.reserve(data_->heights().size());
        // Stored fractions become local units: 0.4 with a height of 30 is 12.
        for (float h : data_->heights()) g->heights.push_back(h * data_->size().y);
        auto [lo, hi] = std::minmax_element(g->heights.begin(), g->heights.end());
        // The middle of the box around the surface: size 100 by 100 with heights from 0 to 12
        // gives (50, 6, 50).
        centre_ = Vector3(g->size.x * 0.5f, (*lo + *hi) * 0.5f, g->size.z * 0.5f);
        grid_ = std::move(g);
    }
    shape_changed();
}

Collider::ShapeParams TerrainCollider::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Heightfield;
    p.center = centre_;
    p.heightfield = grid_;
    return p;
}

} // namespace engine
