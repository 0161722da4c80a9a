// The bus as the level spawns it carries its corner lamps (amber ones that
// blink the way it is steered under power, red ones for the hand brake) and
// the retarder that slows it harder under the hand brake at speed; the
// city marks its slow streets for driven cars and a set of internal roads
// for route guidance, and the level's camera sees small things only so far.

#include <cmath>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "support/EngineTest.h"
#include "tests/content/OpenLevel.h"
#include "vehicle/cockpit/CarLightsCtrl.h"
#include "vehicle/cockpit/VantorAIBrakeZone.h"
#include "vehicle/cockpit/VehicleAdditionBrake.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/route/TrafficNavigationSpecialRoads.h"
#include "world/scenery/CameraCullByDistanceWithLayer.h"

namespace {

class BusEffectsContentTest : public testing_support::EngineTest {
protected:
    BusEffectsContentTest() { content::register_content(engine()); }
};

bool AllShown(const std::vector<engine::Ref<engine::GameObject>>& lamps, bool shown) {
    for (const auto& lamp : lamps)
        if (!lamp || lamp->active_self() != shown) return false;
    return !lamps.empty();
}

TEST_F(BusEffectsContentTest, TheBusLightsItsCornerLampsAndCarriesItsRetarder) {
    CarParkGameRule* rule = testing_support::OpenLevel(engine(), 3);
    ASSERT_TRUE(rule && rule->userCar);
    auto* lamps = rule->userCar->get_component<CarLightsCtrl>();
    ASSERT_NE(lamps, nullptr);
    EXPECT_EQ(lamps->leftLight.size(), 2u);
    EXPECT_EQ(lamps->rightLight.size(), 2u);
    EXPECT_EQ(lamps->breakLight.size(), 2u);
    auto* retarder = rule->userCar->get_component<VehicleAdditionBrake>();
    ASSERT_NE(retarder, nullptr);
    EXPECT_EQ(retarder->targetCar.get(), rule->userCar.get());
    EXPECT_GT(retarder->additionBrakeSpeed, 0.0f);

    engine::UiTestDriver::click("Canvas/EnginButton");
    run_for(2);
    EXPECT_TRUE(AllShown(lamps->leftLight, false));
    EXPECT_TRUE(AllShown(lamps->rightLight, false));
    engine::input().set_axis("Vertical", 1);
    engine::input().set_axis("Horizontal", 1);
    run_for(0.2);
    EXPECT_TRUE(AllShown(lamps->rightLight, true));
    EXPECT_TRUE(AllShown(lamps->leftLight, false));
    engine::input().set_axis("Horizontal", -1);
    run_for(0.2);
    EXPECT_TRUE(AllShown(lamps->leftLight, true));
    EXPECT_TRUE(AllShown(lamps->rightLight, false));
    engine::input().set_axis("Vertical", 0);
    engine::input().set_axis("Horizontal", 0);
    engine::input().set_button("Jump", true);
    run_for(0.2);
    EXPECT_TRUE(AllShown(lamps->breakLight, true));
    engine::input().set_button("Jump", false);
    run_for(0.2);
    EXPECT_TRUE(AllShown(lamps->breakLight, false));
}

// The streets round the city's central park are slow zones for driven cars.
TEST_F(BusEffectsContentTest, TheStreetsRoundTheCentralParkAreSlowZones) {
    engine().scenes().load_scene("ingame");
    run_for(0.5);
    auto zones = engine().find_objects_of_type<VantorAIBrakeZone>();
    ASSERT_EQ(zones.size(), 4u);
    for (VantorAIBrakeZone* zone : zones) {
        EXPECT_FLOAT_EQ(zone->targetSpeed, 30.0f);
        const engine::Vector3 p = zone->transform()->position();
        EXPECT_FLOAT_EQ(std::abs(p.x) + std::abs(p.z), 40.0f);  // beside the park at the centre
    }
}

// The level's camera sees small things and traffic only so far.
TEST_F(BusEffectsContentTest, TheLevelCameraCullsSmallThingsSooner) {
    engine().scenes().load_scene("ingame");
    run_for(0.5);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->get_component<CameraCullByDistanceWithLayer>(), nullptr);
    EXPECT_FLOAT_EQ(camera->layer_cull_distances[static_cast<std::size_t>(engine::LayerMask::name_to_layer("SmallItem"))],
                    120.0f);
    EXPECT_FLOAT_EQ(camera->layer_cull_distances[static_cast<std::size_t>(engine::LayerMask::name_to_layer("NpcCar"))],
                    300.0f);
    EXPECT_FLOAT_EQ(camera->layer_cull_distances[0], 0.0f);  // the streets: as far as the camera sees
}

// The western park's south street is a set of internal roads for route
// guidance: its two crossings and the roads joining them.
TEST_F(BusEffectsContentTest, TheWesternParksStreetsAreASetOfInternalRoads) {
    engine().scenes().load_scene("ingame");
    run_for(0.5);
    auto areas = engine().find_objects_of_type<TrafficNavigationSpecialRoads>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->connectCrossList.size(), 2u);
    EXPECT_FALSE(areas[0]->connectRoads.empty());
    EXPECT_TRUE(areas[0]->CheckInArea({-160, 1, 160}, true));
    EXPECT_FALSE(areas[0]->CheckInArea({0, 1, 0}, true));
    for (const auto& e : log().entries())
        if (e.level >= engine::LogLevel::Error) ADD_FAILURE() << e.text;
}

} // namespace
