// The harbour, the second map's district: apart from the city, walled, its
// landmark standing, and each of its levels laid out on its own streets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/scenes/CityLayout.h"
#include "content/scenes/HarbourLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class HarbourLayoutTest : public testing_support::EngineTest {
protected:
    // The harbour's grid cell under a point ('#' outside the harbour).
    static char CellAt(const engine::Vector3& p) {
        auto grid = content::HarbourGrid();
        const int rows = static_cast<int>(grid.size());
        const int cols = static_cast<int>(grid[0].size());
        const engine::Vector3 d = p - content::kHarbourCentre;
        const int c = static_cast<int>(std::floor(d.x / content::kHarbourCell + cols * 0.5f));
        const int r = static_cast<int>(std::floor(d.z / content::kHarbourCell + rows * 0.5f));
        if (r < 0 || r >= rows || c < 0 || c >= cols) return '#';
        return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
};

TEST_F(HarbourLayoutTest, StandsApartFromTheCityWithItsLandmarkAndItsQuay) {
    GameObject* root = GameObject::create("City");
    content::BuildHarbourLayout(*root);
    step();
    // Its ground starts beyond the city's walls.
    const float city_edge = content::CityGrid()[0].size() * content::kCityCell * 0.5f + 20 + 2;
    auto* ground = GameObject::find("City/Harbour/Ground")->get_component<engine::BoxCollider>();
    EXPECT_GT(ground->transform()->position().x - ground->size().x * 0.5f, city_edge);
    GameObject* lighthouse = GameObject::find("City/Harbour/Blocks/Lighthouse");
    ASSERT_NE(lighthouse, nullptr);
    EXPECT_EQ(CellAt(lighthouse->transform()->position()), 'L');
    EXPECT_GT(lighthouse->get_component<engine::BoxCollider>()->size().y, 20.0f);
    // Every solid block stands on its own kind of cell, never on a street.
    for (auto* box : root->get_components_in_children<engine::BoxCollider>()) {
        const std::string& name = box->game_object()->name();
        for (const auto& [prefix, cell] : {std::pair{"Warehouse_", 'W'}, std::pair{"Containers_", 'C'}})
            if (name.rfind(prefix, 0) == 0) EXPECT_EQ(CellAt(box->transform()->position()), cell) << name;
    }
    // The railing runs along the water's edge.
    EXPECT_EQ(CellAt(GameObject::find("City/Harbour/QuayRailing")->transform()->position() +
                     engine::Vector3(0, 0, 1)), '~');
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(HarbourLayoutTest, EveryHarbourLevelStartsAndEndsOnItsStreets) {
    content::register_content(engine());
    for (int n = 1; n <= 10; ++n) {
        const std::string path = "Level/Scene2Level" + std::to_string(n);
        SCOPED_TRACE(path);
        EasyTemplateNode* builder = EasyTemplateNode::CreateFromData(path);
        ASSERT_NE(builder, nullptr);
        builder->LoadAsset();
        auto* start = builder->get_component_in_children<SetCarPositionNode>();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(CellAt(start->transform()->position()), '.');
        // Every node placed in the world (stops, bays, gates, the end zone) stands on a street of the harbour.
        int placed = 0;
        engine::Transform* nodes = builder->transform();
        for (int i = 0; i < nodes->child_count(); ++i) {
            engine::Transform* node = nodes->get_child(i);
            const engine::Vector3 p = node->position();
            if (p.x == 0 && p.z == 0) continue;  // not placed: it runs wherever the bus is
            ++placed;
            EXPECT_EQ(CellAt(p), '.') << node->game_object()->name();
        }
        EXPECT_GE(placed, 2);  // the start and where the level ends
        builder->game_object()->set_active(false);
    }
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

} // namespace
