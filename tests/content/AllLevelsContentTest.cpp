// Every level row the game lists has a template of its own that builds and
// plays to its first mission step in the level scene; and the tasks and
// steps of the early levels wait for the player: none is reported done
// before the bus has done what it says.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/CityLayout.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/GoodTriger.h"
#include "missions/nodes/MessageTrigger.h"
#include "missions/nodes/MissionNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "tests/content/OpenLevel.h"
#include "ui/hints/HintInfo.h"
#include "ui/hints/HintInfoManage.h"
#include "vehicle/camera/CarBackCameraDeal.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "world/daytime/weatherFollow.h"
#include "world/scenery/DoorTrigger.h"
#include "world/traffic/EasyTrafficSystem.h"


namespace {

class AllLevelsContentTest : public testing_support::EngineTest {
protected:
    AllLevelsContentTest() { content::register_content(engine()); }

    // Opens level n in the level scene and presses the engine button.
    CarParkGameRule* StartLevel(int n) {
        CarParkGameRule* rule = testing_support::OpenLevel(engine(), n);
        if (!rule || !rule->userCar) return nullptr;
        engine::UiTestDriver::click("Canvas/EnginButton");
        return rule;
    }

    // The names of the level's steps that have run to their end.
    std::vector<std::string> DoneSteps(CarParkGameRule* rule) {
        std::vector<std::string> done;
        for (MissionNode* node : rule->levelCreator->game_object()->get_components_in_children<MissionNode>(true)) {
            const std::string& name = node->game_object()->name();
            if (name.size() > 6 && name.ends_with("--Done")) done.push_back(name.substr(0, name.size() - 6));
        }
        return done;
    }

    std::vector<std::string> TaskMessages() {
        std::vector<std::string> texts;
        for (const auto& e : log().entries())
            if (e.text.find("TASK") != std::string::npos) texts.push_back(e.text);
        return texts;
    }
};

// Report lines of task outcomes since the level started.
std::vector<std::string> TaskLines(const engine::Report& report) {
    std::vector<std::string> lines;
    for (const std::string& l : report.lines())
        if (l.starts_with("task ")) lines.push_back(l);
    return lines;
}

// Levels 1, 2 and 10 left standing with the engine on: no task and no step
// past the start is reported done, however long the bus waits.
TEST_F(AllLevelsContentTest, EarlyLevelsReportNothingBeforeTheBusMoves) {
    for (int n : {1, 2, 3, 4, 5, 10}) {
        SCOPED_TRACE(n);
        const std::size_t mark = TaskLines(engine().report()).size();
        CarParkGameRule* rule = StartLevel(n);
        ASSERT_TRUE(rule);
        run_for(3);
        if (n == 1) {  // the welcome tip holds the game until it is read
            run_for(1.5);
            engine::UiTestDriver::click("Tip/Panel");
        }
        run_for(20);
        EXPECT_EQ(TaskLines(engine().report()).size(), mark) << testing::PrintToString(TaskLines(engine().report()));
        std::vector<std::string> done = DoneSteps(rule);
        std::erase(done, "SetCarPosition");
        std::erase(done, "Welcome");
        EXPECT_TRUE(done.empty()) << testing::PrintToString(done);
        EXPECT_FALSE(rule->isWin);
        EXPECT_FALSE(rule->isFail);
    }
}

// Level 1's indicator task completes once both indicators have been on for
// a second, and level 10's bay tasks once the bus has held still in the bay.
TEST_F(AllLevelsContentTest, TasksCompleteWhenThePlayerHasDoneThem) {
    CarParkGameRule* rule = StartLevel(1);
    ASSERT_TRUE(rule);
    run_for(4.5);
    engine::UiTestDriver::click("Tip/Panel");
    run_for(1);
    rule->ingameMission->openLeftFlashTime = 1.5f;
    run_for(0.5);
    EXPECT_TRUE(TaskLines(engine().report()).empty());
    rule->ingameMission->openRightFlashTime = 1.5f;
    run_for(0.5);
    ASSERT_EQ(TaskLines(engine().report()).size(), 1u);
    EXPECT_TRUE(TaskLines(engine().report())[0].starts_with("task 1 completed: TASK1 Use the indicators at every turn"));

    const std::size_t before = TaskLines(engine().report()).size();
    rule = StartLevel(10);
    ASSERT_TRUE(rule);
    run_for(2);
    engine::Transform* bay = rule->levelCreator->transform()->find("Garage--Running...");
    ASSERT_NE(bay, nullptr);
    engine::Transform* bus = rule->userCar->transform();
    bus->set_position(bay->position() + engine::Vector3(0, 0.5f, 0));
    bus->set_rotation(bay->rotation());
    run_for(1.5);
    EXPECT_EQ(TaskLines(engine().report()).size(), before);  // the bar is still filling
    // In the bay the rear view is angled.
    ASSERT_TRUE(rule->followCamera);
    auto* rear = rule->followCamera->get_component<CarBackCameraDeal>();
    ASSERT_NE(rear, nullptr);
    EXPECT_TRUE(rear->useAngel);
    run_for(4);
    std::vector<std::string> lines = TaskLines(engine().report());
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_TRUE(lines[before].starts_with("task 1 completed: TASK1 Park in the garage bay"));
    EXPECT_TRUE(lines[before + 1].starts_with("task 2 completed"));
    EXPECT_TRUE(rule->isWin);
}

// Every level row of the first map: its template builds in the level scene
// without an error, the bus stands at its start and the step after the start
// is running once the engine is on; the templates differ from each other.
TEST_F(AllLevelsContentTest, EveryLevelRowHasATemplateThatPlaysToItsFirstStep) {
    std::set<std::string> layouts;
    int rows = 0;
    for (const std::string& key : DataExtensions::GetKeysList<LevelDataData>()) {
        if (!key.starts_with("level")) continue;
        ++rows;
        const int n = std::stoi(key.substr(5));
        SCOPED_TRACE(key);
        const std::size_t logMark = log().entries().size();
        CarParkGameRule* rule = StartLevel(n);
        ASSERT_TRUE(rule);
        ASSERT_TRUE(rule->levelCreator);
        run_for(9);  // past a school cut-scene at the start
        EXPECT_TRUE(rule->CarControl());
        EXPECT_FALSE(rule->isFail);
        EXPECT_FALSE(rule->isWin);
        std::string steps;
        bool running = false;
        for (MissionNode* node : rule->levelCreator->game_object()->get_components_in_children<MissionNode>(true)) {
            const std::string& name = node->game_object()->name();
            steps += name + ";";
            if (name.ends_with("--Running...") && !name.starts_with("SetCarPosition")) running = true;
        }
        // A level of a single street has no step after its start: its end zone waits armed.
        for (MessageTrigger* zone : rule->levelCreator->game_object()->get_components_in_children<MessageTrigger>(true))
            if (zone->message == "MissionComplete" && zone->is_active_and_enabled()) running = true;
        EXPECT_TRUE(running) << steps;
        std::string layout;
        for (engine::Transform* child : rule->levelCreator->transform()->children()) {
            const engine::Vector3 p = child->position();
            layout += child->game_object()->name() + "@" + std::to_string(std::lround(p.x)) + "," +
                      std::to_string(std::lround(p.z)) + ";";
        }
        EXPECT_TRUE(layouts.insert(layout).second) << "laid out like another level: " << layout;
        for (std::size_t i = logMark; i < log().entries().size(); ++i)
            if (log().entries()[i].level >= engine::LogLevel::Error) ADD_FAILURE() << log().entries()[i].text;
        auto row = Main::Sington()->GetNowLevelData(n);
        ASSERT_TRUE(row);
        EXPECT_LT(row->g3st(), row->g2st());
        EXPECT_LT(row->g2st(), row->g1st());
    }
    EXPECT_EQ(rows, 40);
}

// The cargo level's warehouse counts the crates standing in it, free bodies
// on their own in the scene; the market's hold waits empty for them.
TEST_F(AllLevelsContentTest, TheCargoLevelsHoldsCountTheirCrates) {
    CarParkGameRule* rule = StartLevel(29);
    ASSERT_TRUE(rule);
    run_for(1);
    auto holds = rule->levelCreator->game_object()->get_components_in_children<GoodTriger>(true);
    ASSERT_EQ(holds.size(), 2u);
    for (GoodTriger* hold : holds) {
        const bool warehouse = hold->game_object()->name() == "WarehouseHold";
        EXPECT_EQ(hold->totleGoods, warehouse ? 4 : 0) << hold->game_object()->name();
        ASSERT_EQ(hold->goods.size(), warehouse ? 4u : 0u);
        for (const auto& crate : hold->goods) {
            ASSERT_TRUE(crate);
            EXPECT_EQ(crate->parent(), nullptr);
            EXPECT_FALSE(crate->game_object()->get_component<engine::Rigidbody>()->is_kinematic());
        }
    }
}

// The career levels with traffic switch it on 3 s after they start; the
// others keep their streets empty (the cars themselves are seen in the
// traffic level's script).
TEST_F(AllLevelsContentTest, TrafficLevelsHaveCarsFromThreeSecondsOn) {
    for (int n : {1, 20, 32, 36, 40}) {
        SCOPED_TRACE(n);
        CarParkGameRule* rule = StartLevel(n);
        ASSERT_TRUE(rule);
        EasyTrafficSystem* traffic = EasyTrafficSystem::single.get();
        ASSERT_TRUE(traffic);
        EXPECT_FALSE(traffic->canUse);
        run_for(3.2);
        EXPECT_TRUE(traffic->canUse);
        EXPECT_EQ(traffic->maxNpc > 0, n != 1);
    }
}

// The parents at a boarding stop wave for three seconds when the doors open.
TEST_F(AllLevelsContentTest, TheParentsAtABoardingStopWaveWhenTheDoorsOpen) {
    CarParkGameRule* rule = StartLevel(6);
    ASSERT_TRUE(rule);
    auto stops = rule->levelCreator->game_object()->get_components_in_children<GetOnBusNode>(true);
    ASSERT_FALSE(stops.empty());
    GetOnBusNode* stop = stops.front();
    ASSERT_EQ(stop->parentsAnimator.size(), 2u);
    stop->ParentAction();
    for (const auto& parent : stop->parentsAnimator) {
        ASSERT_TRUE(parent);
        EXPECT_TRUE(parent->get_component<engine::Animator>()->get_bool("Wave"));
    }
    run_for(3.1);
    for (const auto& parent : stop->parentsAnimator) EXPECT_FALSE(parent->get_component<engine::Animator>()->get_bool("Wave"));
}

// The pause panel's "Back on the road" button puts a bus that left the road
// back onto the nearest lane, upright and standing still.
TEST_F(AllLevelsContentTest, ThePausePanelPutsTheBusBackOnTheRoad) {
    CarParkGameRule* rule = StartLevel(3);
    ASSERT_TRUE(rule);
    run_for(3);
    engine::Transform* bus = rule->userCar->transform();
    bus->set_position({-80, 1, -80});  // in the middle of a block
    bus->set_euler_angles({0, 45, 30});
    rule->ShowPause();
    run_for(1);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Pause/BackOnRoad"));
    const engine::Vector3 p = bus->position();
    auto grid = content::CityGrid();
    const int c = static_cast<int>(std::floor(p.x / content::kCityCell + grid[0].size() * 0.5f));
    const int r = static_cast<int>(std::floor(p.z / content::kCityCell + grid.size() * 0.5f));
    ASSERT_TRUE(r >= 0 && c >= 0);
    EXPECT_EQ(grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], '.') << p.x << "," << p.z;
    EXPECT_NEAR(bus->euler_angles().z, 0.0f, 0.5f);
}

// Level 7 is played in the rain, with its sound; under the market stop's
// canopy no rain falls on the bus.
TEST_F(AllLevelsContentTest, NoRainFallsOnTheBusUnderAStopsCanopy) {
    CarParkGameRule* rule = StartLevel(7);
    ASSERT_TRUE(rule);
    run_for(2);
    weatherFollow* rain = nullptr;
    for (weatherFollow* w : engine().find_objects_of_type<weatherFollow>(true))
        if (w->game_object()->name() == "Rain") rain = w;
    ASSERT_NE(rain, nullptr);
    ASSERT_TRUE(rain->game_object()->active_self());
    ASSERT_TRUE(rain->rainaudio);
    ASSERT_TRUE(rain->rainaudio->clip);
    EXPECT_EQ(rain->rainaudio->clip->name(), "Rain");
    EXPECT_TRUE(rain->rainaudio->is_playing());

    engine::Transform* stop = rule->levelCreator->transform()->find("MarketStop--Running...");
    ASSERT_NE(stop, nullptr);
    engine::Transform* bus = rule->userCar->transform();
    const engine::Vector3 start = bus->position();
    bus->set_position(stop->position() + engine::Vector3(0, 0.5f, 0));
    bus->set_rotation(stop->rotation());
    run_for(0.3);
    EXPECT_FALSE(rain->game_object()->active_self());
    // The bus stands in the stop's bay now: take the canopy away instead.
    engine::Transform* dry = stop->find("NoRain");
    ASSERT_NE(dry, nullptr);
    dry->set_position(start + engine::Vector3(0, 50, 0));
    run_for(0.3);
    EXPECT_TRUE(rain->game_object()->active_self());
}

// Level 27's depot gate lifts its arm for the bus, slows it to walking pace
// as it drives in, and drops the arm once the bus has passed into the depot.
TEST_F(AllLevelsContentTest, TheDepotGateOpensForTheBusAndClosesBehindIt) {
    CarParkGameRule* rule = StartLevel(27);
    ASSERT_TRUE(rule);
    run_for(3);
    engine::Transform* gate = rule->levelCreator->transform()->find("DepotGate");
    ASSERT_NE(gate, nullptr);
    auto* door = gate->game_object()->get_component<DoorTrigger>();
    ASSERT_NE(door, nullptr);
    engine::Transform* arm = gate->find("Arm");
    ASSERT_NE(arm, nullptr);
    engine::Transform* bus = rule->userCar->transform();
    auto* body = rule->userCar->get_component<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    run_for(1);
    EXPECT_FALSE(door->inOpenFlag);  // nothing opens it from afar

    // The bus rolls up to the gate from the east at 10 units per second.
    bus->set_position(gate->position() + engine::Vector3(20, 0.3f, 0));
    bus->set_rotation(gate->rotation());
    body->set_velocity(gate->forward() * 10.0f);
    for (int i = 0; i < 200 && !door->inOpenFlag; ++i) step();
    ASSERT_TRUE(door->inOpenFlag);
    EXPECT_LE(glm::length(body->velocity()), 2.1f);
    EXPECT_GT(glm::dot(body->velocity(), gate->forward()), 0.0f);  // still heading in
    run_for(1);
    EXPECT_NEAR(arm->local_euler_angles().z, 80.0f, 1.0f);

    // Through the gate and into the depot: the arm comes down behind the bus.
    bus->set_position(gate->position() + gate->forward() * 20.0f + engine::Vector3(0, 0.3f, 0));
    body->set_velocity({0, 0, 0});
    run_for(0.2);
    EXPECT_FALSE(door->inOpenFlag);
    run_for(1.5);
    EXPECT_NEAR(arm->local_euler_angles().z, 0.0f, 1.0f);
}

// Level 33's country road runs between gravel shoulders and grass: the bus
// reads the ground under its rear-left wheel from the terrain.
TEST_F(AllLevelsContentTest, OnTheCountryRoadTheBusFeelsAsphaltGravelAndGrass) {
    CarParkGameRule* rule = StartLevel(33);
    ASSERT_TRUE(rule);
    run_for(2);
    std::vector<engine::Terrain*> terrains = engine().find_objects_of_type<engine::Terrain>();
    ASSERT_EQ(terrains.size(), 1u);
    const engine::Vector3 centre = terrains[0]->transform()->position() + engine::Vector3(65, 0, 65);
    auto* car = rule->userCar->get_component<VantorCarControllerV2>();
    ASSERT_NE(car, nullptr);
    engine::Transform* bus = rule->userCar->transform();
    using G = VantorCarControllerV2::GroundMaterial;
    const std::pair<float, G> cases[] = {{0, G::Asphalt}, {-9, G::Sand}, {30, G::Grass}, {-40, G::Grass}, {3, G::Asphalt}};
    for (const auto& [across, ground] : cases) {
        SCOPED_TRACE(across);
        bus->set_euler_angles({0, 0, 0});
        const engine::Vector3 wheel = car->RearLeftWheelCollider->transform()->position() - bus->position();
        bus->set_position(centre + engine::Vector3(across, 0.3f, 0) - engine::Vector3(wheel.x, 0, wheel.z));
        rule->userCar->get_component<engine::Rigidbody>()->set_velocity({0, 0, 0});
        run_for(0.5);
        EXPECT_EQ(car->_groundMaterial, ground);
    }
}

// A level without a template of its own sends the player back to the title
// with a word of why, never silently.
TEST_F(AllLevelsContentTest, ALevelThatCannotBeOpenedSaysSoOnTheWayBack) {
    Main::Sington()->GetUserData()->set_nowlevel(41);
    TimeManager::set_scale(1.0f);
    engine().scenes().load_scene("ingame");
    step();
    step();
    bool told = false;
    for (const auto& hint : KeshHintInfo::HintInfoManage::showhintList)
        told = told || (hint && hint->showinfo && hint->showinfo->text() == "This level could not be opened");
    EXPECT_TRUE(told);
    EXPECT_EQ(Loading::loadName, "Cover");
}

} // namespace
