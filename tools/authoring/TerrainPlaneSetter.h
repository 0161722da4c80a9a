#pragma once
// Converts between world positions and the grid points of a terrain's height
// map, and raises or lowers single grid points; a test grid point and a test
// transform try it out. Terrain positions are (grid X, height as a fraction
// of the terrain height, grid Z).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider.h"

class TerrainPlaneSetter : public engine::Behaviour {
    ENGINE_COMPONENT(TerrainPlaneSetter)
public:
    enum class TerrainSetterMode { TargetHeight = 0, OnlyIncreaseHeight = 1, OnlyDecreaseHeigh = 2 };

    TerrainPlaneSetter() = default;

    engine::Ref<engine::Terrain> targetTerrain;
    engine::Ref<engine::TerrainCollider> terrainCollider;
    engine::Ref<engine::Collider> targetShadeCollider;
    engine::Vector3 targetUnit{1, 1, 0};
    float interval = 0.25f;
    float detectHighOffset = 1000.0f;
    TerrainSetterMode setterMode = TerrainSetterMode::TargetHeight;
    int testXIndex = 0;
    int testYIndex = 0;
    engine::Ref<engine::Transform> testTransform;

    void Reset();
    void FreshUnit();
    engine::Vector3 WorldToTerrainPostion(const engine::Vector3& world) const;
    engine::Vector3 TerrainToWorldPosition(const engine::Vector3& terrainPosition) const;
    engine::Vector3 TerrainToWorldPosition(int x, int y) const;
    float GetTerrainHeight(int x, int y) const;
    static bool IsAvailableIndex(int value, int resolution) { return value >= 0 && value < resolution; }
    bool IsAvailableHeight(const engine::Vector3& terrainPosition, TerrainSetterMode mode) const;
    engine::Vector3 SetTerrainHeight(const engine::Vector3& world, TerrainSetterMode mode);
    bool IsAvailableCollider(const engine::Collider* hit) const;
    float GetToTargetPositionHeight() const;
    void SetToTestPosition();
    void SetToTestHeight();
};
