// The cab in a level: the vehicle's cockpit takes the level's cab panel, and
// a view the vehicle brings replaces the scene's at level start.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "vehicle/camera/OverrideTavoCamera.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/cockpit/CarMachineCtrl.h"
#include "vehicle/cockpit/TruckUi.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

// The constructor registers the content and creates the mode information before a frame runs, so a
// test body can load templates and levels at once.
class CabInLevelTest : public testing_support::EngineTest {
protected:
    CabInLevelTest() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
    }
    // The level number and time scale are set before the scene loads. The rule is fetched two
    // frames later and may be null, so callers assert it first.
    CarParkGameRule* OpenLevel() {
        Main::Sington()->GetUserData()->set_nowlevel(1);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        return CarParkGameRule::single.get();
    }
};

TEST_F(CabInLevelTest, CockpitTakesTheLevelsPanelAndTheVehiclesOwnViewReplacesTheScenes) {
    // The vehicle brings its own version of the view "Camera".
    engine::GameObject* bus = engine().resources().load_template("Bus/car1");
    ASSERT_NE(bus, nullptr);
    // The component goes onto the template, not onto a spawned bus, so it has to be there before
    // OpenLevel() for the level's vehicle to bring it along.
    auto* own = bus->add_component<OverrideTavoCamera>();
    own->cameraName = "Camera";
    own->cameraData = std::make_shared<SmoothFollowData>();
    own->cameraData->name = "Camera";
    own->cameraData->distance = 25.0f;

    CarParkGameRule* rule = OpenLevel();
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->userCar);
    ASSERT_TRUE(rule->truckUI);
    auto* cab = rule->userCar->get_component<CarMachineCtrl>();
    ASSERT_NE(cab, nullptr);
    EXPECT_EQ(cab->ui.get(), rule->truckUI.get());
    // A single panel in the scene means the cab took the level's instead of adding its own.
    EXPECT_EQ(engine().find_objects_of_type<TruckUi>(true).size(), 1u);

    EXPECT_EQ(rule->followCamera->nowFollowData->name, "Camera");
    EXPECT_EQ(rule->followCamera->nowFollowData->distance, 25.0f);
    EXPECT_EQ(rule->followCamera->ReturnCamera("Camera")->distance, 25.0f);
    // The distance of 25 marks the replaced view. The driver's seat view must not have it, since
    // the replacement goes by name.
    EXPECT_NE(rule->followCamera->ReturnCamera("FristCamera")->distance, 25.0f);
}

} // namespace
