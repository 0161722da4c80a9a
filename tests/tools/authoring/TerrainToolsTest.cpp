// Terrain grid units and conversions, single-point raises, what a terrain is
// made of, and the heightfield collider under the grid.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider.h"
#include "support/EngineTest.h"
#include "tools/authoring/TerrainDataViewer.h"
#include "tools/authoring/TerrainPlaneSetter.h"

using engine::Vector3;

namespace {

// Tests the terrain authoring components and the engine's heightfield on small grids whose numbers
// can be followed by hand. The terrain helper makes a fresh data object and hangs it on a new
// object at the origin; tests add a tool to that object and edit through it or through the shared
// data. The plane setter needs its terrain assigned and FreshUnit called before it converts
// between world and grid. Stored heights are fractions of the terrain's height, so a world height
// is divided by it on the way in and multiplied on the way out.
class TerrainToolsTest : public testing_support::EngineTest {
protected:
    engine::Terrain* terrain(Vector3 size, int resolution) {
        auto data = std::make_shared<engine::TerrainData>();
        data->set_heightmap_resolution(resolution);
        data->set_size(size);
        auto* go = engine::GameObject::create("Terrain");
        auto* t = go->add_component<engine::Terrain>();
        t->set_terrain_data(data);
        return t;
    }
};

TEST_F(TerrainToolsTest, UnitsConversionsAndSinglePointRaises) {
    auto* big = terrain({1000, 600, 1000}, 513);
    auto* setter = big->game_object()->add_component<TerrainPlaneSetter>();
    setter->targetTerrain = big;
    setter->FreshUnit();
    // The horizontal unit is the size divided by the resolution, 1000 / 513 or about 1.95, while y
    // holds the full height.
    EXPECT_FLOAT_EQ(setter->targetUnit.x, 1000.0f / 513);
    EXPECT_FLOAT_EQ(setter->targetUnit.y, 600);
    EXPECT_FLOAT_EQ(setter->targetUnit.z, 1000.0f / 513);

    auto* t = terrain({10, 100, 10}, 11);
    // Moved off the origin so that the conversions have to take the terrain's position into
    // account.
    t->transform()->set_position({100, 0, 0});
    auto* s = t->game_object()->add_component<TerrainPlaneSetter>();
    s->targetTerrain = t;
    s->FreshUnit();  // (10/11, 100, 10/11)
    // (3 * 10/11) / (10/11) = 3 and likewise 2 for z; the height 25 of 100 is stored as 0.25. The
    // returned x and z are grid indices.
    Vector3 p = s->SetTerrainHeight({100 + 3 * 10.0f / 11, 25, 2 * 10.0f / 11}, TerrainPlaneSetter::TerrainSetterMode::TargetHeight);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.z, 2);
    EXPECT_FLOAT_EQ(s->GetTerrainHeight(3, 2), 0.25f);
    // The way back: 100 + 3 * 10/11 is about 102.73, and 0.25 * 100 gives 25.
    Vector3 w = s->TerrainToWorldPosition(3, 2);
    EXPECT_NEAR(w.x, 100 + 30.0f / 11, 1e-4f);
    EXPECT_NEAR(w.y, 25, 1e-4f);

    // Outside the grid: nothing changes, the terrain position still comes back.
    Vector3 out = s->SetTerrainHeight({0, 50, 0}, TerrainPlaneSetter::TerrainSetterMode::TargetHeight);
    // (0 - 100) / (10/11) = -110, a position left of the grid.
    EXPECT_EQ(out.x, -110);
    // Only upwards: the same height or lower is refused, higher is taken.
    using Mode = TerrainPlaneSetter::TerrainSetterMode;
    s->SetTerrainHeight({100 + 30.0f / 11, 25, 20.0f / 11}, Mode::OnlyIncreaseHeight);
    s->SetTerrainHeight({100 + 30.0f / 11, 10, 20.0f / 11}, Mode::OnlyIncreaseHeight);
    EXPECT_FLOAT_EQ(s->GetTerrainHeight(3, 2), 0.25f);
    // The height of 10 that was just refused is taken in this mode, since 0.1 lies below 0.25.
    s->SetTerrainHeight({100 + 30.0f / 11, 10, 20.0f / 11}, Mode::OnlyDecreaseHeigh);
    EXPECT_FLOAT_EQ(s->GetTerrainHeight(3, 2), 0.1f);

    s->testXIndex = 3;
    // The second index runs along z, so this is the point (3, 2) set above.
    s->testYIndex = 2;
    EXPECT_FLOAT_EQ(s->GetToTargetPositionHeight(), 0.1f);
    EXPECT_TRUE(log().contains("Height :0.1"));
}

TEST_F(TerrainToolsTest, ViewerListsKindsTexturesAndPlantedTrees) {
    auto* t = terrain({100, 10, 100}, 5);
    auto& data = *t->terrain_data();
    // The order fixes the kind numbers: Oak 0, Pine 1, Birch 2, Palm 3.
    for (const char* name : {"Oak", "Pine", "Birch", "Palm"})
        data.treePrototypes.push_back({engine::GameObject::create(name)});
    // Kind 2 is missing on purpose: treeId lists the planted kinds once each and in rising order,
    // while treeTemplates still holds all four.
    const int kinds[10] = {3, 1, 3, 0, 0, 1, 3, 3, 0, 1};
    // Tree positions are fractions of the terrain size, so 0.5 and 0.25 on a side of 100 become 50
    // and 25.
    for (int k : kinds) data.treeInstances.push_back({{0.5f, 0, 0.25f}, 0, 1, 1, k});
    auto bush = engine::GameObject::create("Bush");
    // The same bush twice, to show that detailObject lists it once.
    data.detailPrototypes = {{bush, nullptr}, {bush, nullptr}};
    auto* v = t->game_object()->add_component<TerrainDataViewer>();
    v->Reset();
    v->FreshData();
    EXPECT_EQ(v->treeCount, 10);
    EXPECT_EQ(v->treeId, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(v->treeTemplates.size(), 4u);
    EXPECT_EQ(v->detailObject.size(), 1u);
    TerrainDataViewer::TerrainTree tree(data.treeInstances[0], *t);
    // The first instance has kind 3, and its label joins the prototype's name and that number.
    EXPECT_EQ(tree.name, "Palm --> 3");
    EXPECT_EQ(tree.position, Vector3(50, 0, 25));
}

TEST_F(TerrainToolsTest, HeightfieldColliderCarriesTheGrid) {
    auto* t = terrain({20, 10, 20}, 3);
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z) t->terrain_data()->set_height(x, z, 0.5f);
    // Raises the far corner alone. That affects the cell next to it and leaves the cell around (5,
    // 5) flat at 0.5 * 10 = 5.
    t->terrain_data()->set_height(2, 2, 1.0f);
    auto* c = t->game_object()->add_component<engine::TerrainCollider>();
    c->set_terrain_data(t->terrain_data());
    // Gives physics a frame to take up the collider before the ray is cast.
    step();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast({5, 50, 5}, {0, -1, 0}, &hit));
    EXPECT_NEAR(hit.point.y, 5, 1e-3f);
    EXPECT_EQ(hit.collider, c);
    EXPECT_NEAR(t->sample_height({5, 0, 5}), 5, 1e-4f);
    // Three samples over 20 units stand at 0, 10 and 20, so this is exactly the raised corner: 1.0
    // * 10.
    EXPECT_NEAR(t->sample_height({20, 0, 20}), 10, 1e-4f);
}

} // namespace
