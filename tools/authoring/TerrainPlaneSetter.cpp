/*
 * Maps world positions to height-map grid points and back, and writes single heights through that
 * mapping. The conversions go through the terrain's transform and the stored targetUnit, so
 * FreshUnit has to run before them and again whenever the terrain's size or resolution changes.
 * SetTerrainHeight converts, checks the index and the mode, then writes and refreshes the
 * collider; the test methods feed it and the reverse conversion from the test fields.
 */
#include "tools/authoring/TerrainPlaneSetter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using engine::Vector3;

ENGINE_CLASS(TerrainPlaneSetter, engine::Behaviour, "TerrainPlaneSetter") {}

void TerrainPlaneSetter::Reset() { targetShadeCollider = game_object()->get_component<engine::Collider>(); }

void TerrainPlaneSetter::FreshUnit() {
    if (!targetTerrain || !targetTerrain->terrain_data()) return;
    const auto& d = *targetTerrain->terrain_data();
    const float r = static_cast<float>(d.heightmap_resolution());
    // X and Z hold the length of one grid step, while Y holds the full terrain height, since
    // heights are stored as fractions of it.
    targetUnit = Vector3(d.size().x / r, d.size().y, d.size().z / r);
}

Vector3 TerrainPlaneSetter::WorldToTerrainPostion(const Vector3& world) const {
    if (!targetTerrain) return Vector3(0);
    Vector3 local = targetTerrain->transform()->inverse_transform_point(world);
    auto ratio = [](float a, float u) { return u != 0 ? a / u : 0.0f; };
    // With a unit of (2, 600, 2), the local point (7.2, 150, 3) becomes (4, 0.25, 2): X and Z snap
    // to the nearest grid point, the height does not. A zero unit gives 0 instead of a division by
    // zero.
    return Vector3(std::round(ratio(local.x, targetUnit.x)), ratio(local.y, targetUnit.y),
                   std::round(ratio(local.z, targetUnit.z)));
}

Vector3 TerrainPlaneSetter::TerrainToWorldPosition(const Vector3& t) const {
    if (!targetTerrain) return Vector3(0);
    return targetTerrain->transform()->transform_point(t * targetUnit);
}

Vector3 TerrainPlaneSetter::TerrainToWorldPosition(int x, int y) const {
    return TerrainToWorldPosition(Vector3(static_cast<float>(x), GetTerrainHeight(x, y), static_cast<float>(y)));
}

float TerrainPlaneSetter::GetTerrainHeight(int x, int y) const {
    if (!targetTerrain || !targetTerrain->terrain_data()) return 0.0f;
    return targetTerrain->terrain_data()->get_height(x, y);
}

// The comparisons are strict, so an equal height is turned down by both one-way modes. The indices
// must already be on the grid.
bool TerrainPlaneSetter::IsAvailableHeight(const Vector3& t, TerrainSetterMode mode) const {
    const float stored = GetTerrainHeight(static_cast<int>(t.x), static_cast<int>(t.z));
    switch (mode) {
    case TerrainSetterMode::OnlyIncreaseHeight: return t.y > stored;
    case TerrainSetterMode::OnlyDecreaseHeigh: return t.y < stored;
    case TerrainSetterMode::TargetHeight: break;
    }
    return true;
}

Vector3 TerrainPlaneSetter::SetTerrainHeight(const Vector3& world, TerrainSetterMode mode) {
    const Vector3 p = WorldToTerrainPostion(world);
    if (!targetTerrain || !targetTerrain->terrain_data()) return p;
    auto& data = *targetTerrain->terrain_data();
    const int x = static_cast<int>(p.x), z = static_cast<int>(p.z);
    // The index checks stand first so that no stored height is looked up for a point off the grid.
    if (IsAvailableIndex(x, data.heightmap_resolution()) && IsAvailableIndex(z, data.heightmap_resolution()) &&
        IsAvailableHeight(p, mode)) {
        data.set_height(x, z, p.y);
        if (terrainCollider) terrainCollider->refresh();
    }
    // The converted position is returned whether or not a height was written.
    return p;
}

bool TerrainPlaneSetter::IsAvailableCollider(const engine::Collider* hit) const {
    if (!hit || !targetShadeCollider) return false;
    // Accepts the chosen collider itself or one on an object below it in the hierarchy.
    return hit == targetShadeCollider.get() || hit->transform()->is_child_of(targetShadeCollider->transform());
}

float TerrainPlaneSetter::GetToTargetPositionHeight() const {
    const float h = GetTerrainHeight(testXIndex, testYIndex);
    engine::log_info("Height :" + engine::text::to_text(h), this);
    return h;
}

void TerrainPlaneSetter::SetToTestPosition() {
    if (testTransform) testTransform->set_position(TerrainToWorldPosition(testXIndex, testYIndex));
}

void TerrainPlaneSetter::SetToTestHeight() {
    if (testTransform) SetTerrainHeight(testTransform->position(), setterMode);
}
