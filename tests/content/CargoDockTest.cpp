// The cargo level's docks with the shipped bus: the warehouse's crates go
// onto the bus's roof when the bus completes the bay beside the dock, ride
// there as free bodies, and the holds' counts follow the crates: one thrown
// off the roof lowers the bus's count, and the market takes off only those
// still riding.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/templates/CargoDock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "missions/nodes/GoodTriger.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CargoDockTest : public testing_support::EngineTest {
protected:
    CargoDockTest() {
        content::register_content(engine());
        GameObject* ground = GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({200, 1, 200});
        bus = engine().resources().instantiate("Bus/car1");
        bus->transform()->set_position({0, 0.2f, 12});
        warehouse = Dock("Node/CargoHold", {-8, 0, 12});
        market = Dock("Node/CargoDrop", {-8, 0, 60});
        run_for(1.0);
    }
    GameObject* Dock(const char* path, const Vector3& at) {
        GameObject* dock = engine().resources().instantiate(path);
        dock->transform()->set_position(at);
        return dock;
    }
    static int Count(GameObject* holder) { return holder->get_component<GoodTriger>()->totleGoods; }
    // A bay completed with the bus standing in it, as the park step posts it.
    void CompleteBayAt(const Vector3& at) {
        GameObject* bay = GameObject::create("Bay");
        bay->transform()->set_position(at);
        auto* area = bay->add_component<ParkArea>();
        area->center = GameObject::create("center", bay->transform())->add_component<ParkTriger>();
        area->center->target = bus->transform()->find("ParkCube");
        engine::notifications().post("ParkComplete", area);
    }
    GoodTriger* Rack() {
        engine::Transform* rack = bus->transform()->find("CargoRack");
        return rack ? rack->game_object()->get_component<GoodTriger>() : nullptr;
    }
    GameObject* bus = nullptr;
    GameObject* warehouse = nullptr;
    GameObject* market = nullptr;
};

TEST_F(CargoDockTest, TheCratesRideOnTheRoofAndACrateThrownOffLowersTheCount) {
    EXPECT_EQ(Count(warehouse), 4);
    EXPECT_EQ(Count(market), 0);
    CompleteBayAt({0, 0, 60});  // the market's bay: nothing is loaded there
    EXPECT_EQ(Rack(), nullptr);

    CompleteBayAt({0, 0, 12});
    run_for(1.0);
    ASSERT_NE(Rack(), nullptr);
    EXPECT_EQ(Count(warehouse), 0);
    EXPECT_EQ(Count(Rack()->game_object()), 4);
    // They stand on the roof, not in it.
    for (const auto& crate : Rack()->goods)
        EXPECT_GT(crate->position().y, bus->transform()->find("ParkCube")->position().y) << crate->position().y;

    // A hard swerve throws one crate sideways off the roof.
    engine::Transform* thrown = Rack()->goods[0].get();
    thrown->game_object()->get_component<engine::Rigidbody>()->set_velocity({-9, 2, 0});  // outwards, from the rack's left row
    run_for(1.5);
    EXPECT_LT(thrown->position().y, 1.5f);  // on the road now
    EXPECT_EQ(Count(Rack()->game_object()), 3);

    // The market unloads the three still riding; the thrown one stays where it lies.
    const Vector3 lies = thrown->position();
    CompleteBayAt({0, 0, 60});
    run_for(1.0);
    EXPECT_EQ(Count(market), 3);
    EXPECT_EQ(Count(Rack()->game_object()), 0);
    EXPECT_LT(engine::math::distance(thrown->position(), lies), 0.5f);
    bool told = false;
    for (const std::string& line : engine().report().lines()) told |= line.find("cargo 3 crates unloaded at") != std::string::npos;
    EXPECT_TRUE(told);
}

} // namespace
