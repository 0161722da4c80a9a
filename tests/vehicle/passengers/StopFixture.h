#pragma once
// A bus stop to test with: the game's content, flat ground, the level rule
// (awake, never started) with its task record and door buttons' callbacks,
// the bus ambience, the container with the passenger templates, and the
// default bus "Bus/car1" held still (kinematic) at the origin facing +z with
// its controller switched off. Stops are the game's stop templates, placed
// on the bus so that their bay sees it at once.

#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/BusStopServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/nodes/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/BusSeatManager.h"
#include "vehicle/passengers/BusSeatPosition.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "vehicle/passengers/SoundsStmosphere.h"

namespace passengers_test {

using engine::GameObject;
using engine::Vector3;

class StopTest : public testing_support::EngineTest {
protected:
    // initial: passengers seated when the bus starts (the level row's count).
    explicit StopTest(int initial = 4) {
        content::register_content(engine());
        auto user = Main::Sington()->GetUserData();
        user->set_nowlevel(6);  // above the levels that close half of the seats
        Main::Sington()->GetNowLevelData(6)->set_initPeopleCount(initial);

        GameObject* audio = GameObject::create("AudioManager");
        audio->add_component<engine::AudioManager>();

        GameObject* ground = GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({400, 1, 400});

        GameObject* ruleObject = GameObject::create("CarParkGameRule");
        ruleObject->set_active(false);
        rule = ruleObject->add_component<CarParkGameRule>();
        rule->set_enabled(false);
        rule->ingameMission = ruleObject->add_component<InGameMission>();
        ruleObject->set_active(true);

        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        content::build_bus_stop_services(*canvas);

        bus = engine().resources().instantiate("Bus/car1");
        bus->transform()->set_position({0, 0.3f, 0});
        bus->get_component<engine::Rigidbody>()->set_is_kinematic(true);
        car = bus->get_component<VantorCarControllerV2>();
        car->set_enabled(false);
        rule->userCar = car;
        info = bus->transform()->find("ParkCube")->game_object()->get_component<BusRoadInfo>();
        rule->busRoadInfo = info;
        step();
    }

    // A stop of the game's templates, started, its bay around the bus.
    template <class Node>
    Node* stop(const std::string& path, const std::string& name, const Vector3& at = {0, 0, 0}) {
        GameObject* go = engine().resources().instantiate(path);
        go->set_name(name);
        go->transform()->set_position(at);
        auto* node = go->template get_component<Node>();
        node->nodeName = name;
        step();  // the node initialises when it starts
        return node;
    }

    // Runs until the condition holds (false after max_seconds).
    template <class F>
    bool run_until(F done, double max_seconds) {
        for (double t = 0; t < max_seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            step();
        }
        return done();
    }

    bool doors_can_open() const { return rule->openDoorBackAction && !info->checkFinishActionFlag && StopNode(); }
    MissionNode* StopNode() const {
        if (info->getOnMission) return info->getOnMission.get();
        if (info->getOffMission) return info->getOffMission.get();
        return info->getOnAndOffMission.get();
    }

    CarParkGameRule* rule = nullptr;
    GameObject* bus = nullptr;
    VantorCarControllerV2* car = nullptr;
    BusRoadInfo* info = nullptr;
};

} // namespace passengers_test
