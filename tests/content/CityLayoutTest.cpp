// The first city: built from its grid, and every level starts on one of its roads.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/scenes/CityLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class CityLayoutTest : public testing_support::EngineTest {
protected:
    // The grid cell under a point, as its letter ('#' outside the grid).
    static char CellAt(float x, float z) {
        auto grid = content::CityGrid();
        // The first row's length stands for the whole grid, so the grid must not be empty and its
        // rows must be equally long.
        const int rows = static_cast<int>(grid.size());
        const int cols = static_cast<int>(grid[0].size());
        // The grid is centred on the origin, so half its width is added before the index is taken:
        // with 10 columns, x = 0 falls in column 5. Rounding down matters at the edge, where a
        // plain cast would turn -0.5 into cell 0 and count a point just outside as inside.
        const int c = static_cast<int>(std::floor(x / content::kCityCell + cols * 0.5f));
        const int r = static_cast<int>(std::floor(z / content::kCityCell + rows * 0.5f));
        if (r < 0 || r >= rows || c < 0 || c >= cols) return '#';
        return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
};

TEST_F(CityLayoutTest, TheGridBecomesGroundRoadsAndBuildingsStandingOnTheirBlocks) {
    GameObject* city = GameObject::create("City");
    content::BuildCityLayout(*city);
    step();
    int roads = 0, blocks = 0;
    for (auto row : content::CityGrid())
        for (char c : row) {
            roads += c == '.';
            blocks += c == 'B';
        }
    EXPECT_EQ(GameObject::find("City/Roads")->transform()->child_count(), roads);

    ASSERT_NE(GameObject::find("City/Ground"), nullptr);
    int buildings = 0;
    for (auto* box : city->get_components_in_children<engine::BoxCollider>()) {
        const std::string& name = box->game_object()->name();
        // Searching backwards from index 0 can only match at the start, so this keeps names that
        // begin with the prefix.
        if (name.rfind("Building_", 0) != 0) continue;
        ++buildings;
        const engine::Vector3 p = box->transform()->position();
        EXPECT_EQ(CellAt(p.x, p.z), 'B') << name;
        // A box 12 high must have its centre at y = 6 for its underside to touch y = 0.
        EXPECT_NEAR(p.y, box->size().y * 0.5f, 1e-4f) << name;  // standing on the ground
    }
    // Each 'B' cell carries four buildings, so 3 such cells would need 12.
    EXPECT_EQ(buildings, 4 * blocks);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(CityLayoutTest, EveryLevelStartsOnARoad) {
    content::register_content(engine());
    for (std::string level : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level_FreeMode"}) {
        SCOPED_TRACE(level);
        EasyTemplateNode* builder = EasyTemplateNode::CreateFromData("Level/" + level);
        ASSERT_NE(builder, nullptr);
        builder->LoadAsset();
        auto* start = builder->get_component_in_children<SetCarPositionNode>();
        ASSERT_NE(start, nullptr);
        const engine::Vector3 p = start->transform()->position();
        // A start beyond the grid fails as well, because CellAt answers '#' there.
        EXPECT_EQ(CellAt(p.x, p.z), '.');
    }
}

} // namespace
