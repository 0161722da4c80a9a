// Levels 16 to 25 carry the level rules: between them every detector kind,
// dead and no-hit zones, waypoints with and without coins, a trailer pick-up
// and drop-off and a school level with its cut-scene; each builds cleanly
// from its start node, and each detector reports one of the level's three
// tasks. Levels 2 and 6 bring a dead zone and the school cut-scene early on.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "missions/detectors/CarDistanceDetect.h"
#include "missions/detectors/CarHitDetect.h"
#include "missions/detectors/CarNeedDetect.h"
#include "missions/detectors/CtrlDetect.h"
#include "missions/detectors/DoubleFlashDetect.h"
#include "missions/detectors/FirstCameraDetect.h"
#include "missions/detectors/FlashLightDetect.h"
#include "missions/detectors/InGameTimeDetect.h"
#include "missions/detectors/KeepMaxSpeedDetect.h"
#include "missions/detectors/LowSpeedDetect.h"
#include "missions/detectors/ParkFaildetect.h"
#include "missions/detectors/swperDetect.h"
#include "missions/nodes/CanNotHitTrigger.h"
#include "missions/nodes/DeadZone.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/GetBodyNode.h"
#include "missions/nodes/GuideNodeReward.h"
#include "missions/nodes/GuidePointNode.h"
#include "missions/nodes/InitLevelDataNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/nodes/UnlockBodyNode.h"
#include "missions/school/FinishSchool.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "garage/Quildo.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "tests/content/OpenLevel.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

// Registers the content before each test body runs, so a test can build a level or load a scene
// straight away. The tests work in two ways: the first two build a level's object tree with
// CreateFromData and LoadAsset and inspect its structure without loading the level scene, while
// the others open the level scene, let time run and check how the rule, the HUD and the bus
// respond.
class RuleLevelsContentTest : public testing_support::EngineTest {
protected:
    RuleLevelsContentTest() { content::register_content(engine()); }
};

// Zero stands for "no such detector on this object", and the caller skips it. A detector whose
// missionId is left at 0 therefore goes uncounted too, and shows up only as a missing kind or task
// in the totals.
template <class D>
int TaskOf(engine::GameObject* go) {
    auto* d = go->get_component<D>();
    return d ? d->missionId : 0;
}

TEST_F(RuleLevelsContentTest, LevelsSixteenToTwentyFiveCarryEveryRule) {
    // Gathered across all ten levels and checked after the loop, since no single level has to hold
    // every kind.
    std::set<std::string> kinds;
    for (int n = 16; n <= 25; ++n) {
        SCOPED_TRACE(n);
        EasyTemplateNode* level = EasyTemplateNode::CreateFromData("Level/Level" + std::to_string(n));
        ASSERT_NE(level, nullptr);
        level->LoadAsset();
        engine::Transform* root = level->transform();
        ASSERT_GT(root->child_count(), 2);
        EXPECT_NE(root->get_child(0)->game_object()->get_component<SetCarPositionNode>(), nullptr);
        // The steps run in a chain from the start node: no step after an object that is none.
        bool chainEnded = false;
        for (int i = 0; i < root->child_count(); ++i) {
            const bool isStep = root->get_child(i)->game_object()->get_component<MissionNode>() != nullptr;
            EXPECT_FALSE(isStep && chainEnded) << root->get_child(i)->name();
            // Updated after the check, so the first object without a MissionNode passes and only a
            // later step fails. With children step, step, prop, step, the flag turns true at the
            // third and the fourth is reported.
            chainEnded = chainEnded || !isStep;
        }
        auto* g = level->game_object();
        auto row = Main::Sington()->GetNowLevelData(n);
        ASSERT_NE(row, nullptr);
        for (const std::string& text : {row->mission1(), row->mission2(), row->mission3()}) EXPECT_FALSE(text.empty());

        // A set, so several detectors on one task count once. Together with the range check of 1
        // to 3, a size of three means that tasks 1, 2 and 3 are all watched; detectors on 1, 2 and
        // 2 give a size of two and fail.
        std::set<int> tasks;
        for (engine::Transform* t : g->get_components_in_children<engine::Transform>(true)) {
            engine::GameObject* go = t->game_object();
            // Looks up each detector type on the same object, so an object carrying several adds a
            // kind and a task for each. A new detector type needs a row here and a higher total in
            // the count after the loop.
            const std::pair<const char*, int> detectors[] = {
                {"distance", TaskOf<CarDistanceDetect>(go)}, {"hits", TaskOf<CarHitDetect>(go)},
                {"vehicle", TaskOf<CarNeedDetect>(go)},      {"controls", TaskOf<CtrlDetect>(go)},
                {"hazard", TaskOf<DoubleFlashDetect>(go)},   {"driver's seat", TaskOf<FirstCameraDetect>(go)},
                {"indicators", TaskOf<FlashLightDetect>(go)}, {"timer", TaskOf<InGameTimeDetect>(go)},
                {"top speed", TaskOf<KeepMaxSpeedDetect>(go)}, {"crawl", TaskOf<LowSpeedDetect>(go)},
                {"bay", TaskOf<ParkFaildetect>(go)},          {"wipers", TaskOf<swperDetect>(go)},
            };
            for (const auto& [kind, task] : detectors)
                if (task) {
                    kinds.insert(kind);
                    EXPECT_TRUE(task >= 1 && task <= 3) << go->name();
                    tasks.insert(task);
                }
            if (go->get_component<DeadZone>()) kinds.insert("dead zone");
            if (go->get_component<CanNotHitTrigger>()) kinds.insert("no-hit zone");
            // The reward is tested first, so a waypoint with coins is never also counted as a
            // plain one. The plain kind then needs an object with a GuidePointNode and no
            // GuideNodeReward.
            if (go->get_component<GuideNodeReward>()) kinds.insert("waypoint coins");
            else if (go->get_component<GuidePointNode>()) kinds.insert("waypoint");
            if (go->get_component<GetBodyNode>()) kinds.insert("pick-up");
            if (go->get_component<UnlockBodyNode>()) kinds.insert("drop-off");
            if (go->get_component<InitLevelDataNode>()) kinds.insert("school intro");
            if (go->get_component<FinishSchool>()) kinds.insert("school");
        }
        EXPECT_EQ(tasks.size(), 3u);  // each level watches its three tasks
        // The level is removed and a frame passes before the next one is built. An ASSERT that
        // fails earlier in the loop leaves the test without reaching this.
        engine::destroy(g);
        step();
    }
    // Twelve detector kinds from the table plus the eight kinds inserted below it. On failure the
    // message lists the kinds that were found, so the missing one can be told by comparison.
    EXPECT_EQ(kinds.size(), 20u) << [&] {
        std::string all;
        for (const auto& k : kinds) all += k + ", ";
        return all;
    }();
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(RuleLevelsContentTest, LevelTwoHasRoadworksBehindItsStartAndLevelSixItsSchoolCutScene) {
    EasyTemplateNode* two = EasyTemplateNode::CreateFromData("Level/Level2");
    ASSERT_NE(two, nullptr);
    two->LoadAsset();
    engine::Transform* dead = two->transform()->find("RoadworksBehind");
    ASSERT_NE(dead, nullptr);
    const engine::Transform* start = two->transform()->get_child(0);
    // Behind the start along its heading.
    EXPECT_LT(glm::dot(dead->position() - start->position(), start->forward()), -10.0f);

    EasyTemplateNode* six = EasyTemplateNode::CreateFromData("Level/Level6");
    ASSERT_NE(six, nullptr);
    six->LoadAsset();
    engine::Transform* boarded = six->transform()->find("Boarded");
    ASSERT_NE(boarded, nullptr);
    // Sibling order is the order of the steps, so the cut-scene has to be the very next child
    // after boarding. FinishSchool below may sit anywhere under the level.
    engine::Transform* next = six->transform()->get_child(boarded->get_sibling_index() + 1);
    EXPECT_NE(next->game_object()->get_component<InitLevelDataNode>(), nullptr);
    EXPECT_NE(six->game_object()->get_component_in_children<FinishSchool>(), nullptr);
}

TEST_F(RuleLevelsContentTest, EachRuleLevelStartsCleanlyInTheLevelScene) {
    for (int n = 16; n <= 25; ++n) {
        SCOPED_TRACE(n);
        // Taken before the level opens, so errors logged while loading count as well, and each
        // error is reported under the level that logged it instead of again for every later one.
        const std::size_t logMark = log().entries().size();
        CarParkGameRule* rule = testing_support::OpenLevel(engine(), n);
        ASSERT_TRUE(rule);
        ASSERT_TRUE(rule->userCar);
        run_for(9);  // past a school cut-scene at the start
        ASSERT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
        run_for(3);
        EXPECT_TRUE(rule->CarControl());
        // Nothing is driven here, so a level whose rules fail the player merely for starting the
        // engine and waiting is caught.
        EXPECT_FALSE(rule->isFail);
        for (std::size_t i = logMark; i < log().entries().size(); ++i)
            if (log().entries()[i].level >= engine::LogLevel::Error) ADD_FAILURE() << log().entries()[i].text;
        // Unlike level 20, where the bus must first stand in the pick-up bay, this level has to
        // have its trailer connected without any driving.
        if (n == 24)  // the trailer is hitched as the level starts
            EXPECT_TRUE(rule->userCar->get_component<Quildo>()->nowConnetBody);
    }
}

TEST_F(RuleLevelsContentTest, TheCoinCounterHidesWithTheHudForACutSceneAndComesBack) {
    // The level number is stored before the scene loads, and two frames pass before the rule and
    // its HUD are read.
    Main::Sington()->GetUserData()->set_nowlevel(1);
    engine().scenes().load_scene("ingame");
    step();
    step();
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_TRUE(rule && rule->uiCtrl);
    engine::GameObject* coins = engine::GameObject::find("Canvas/MoneyTween");
    ASSERT_NE(coins, nullptr);
    // Checked before hiding, so that the inactive state afterwards can only be put down to
    // HideGameUI.
    ASSERT_TRUE(coins->active_self());
    rule->uiCtrl->HideGameUI();
    EXPECT_FALSE(coins->active_self());
    rule->uiCtrl->ShowGameUI();
    EXPECT_TRUE(coins->active_self());
}

TEST_F(RuleLevelsContentTest, LevelTwentysTrailerIsHitchedWhenTheBusStandsInItsBay) {
    CarParkGameRule* rule = testing_support::OpenLevel(engine(), 20);
    ASSERT_TRUE(rule && rule->userCar);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
    run_for(2);
    // A step's state is read from the suffix of its object's name. Finding this name shows that
    // the pick-up is already the running step before the bus is moved.
    engine::Transform* pick = rule->levelCreator->transform()->find("PickUpTrailer--Running...");
    ASSERT_NE(pick, nullptr);
    // The bus stands still in the bay's centre, facing along it.
    engine::Transform* bus = rule->userCar->transform();
    // Places the bus directly instead of driving it, half a unit above the bay's origin. The
    // rotation is copied as well, so the bus is aligned with the bay, and no throttle is applied
    // during the wait that follows.
    bus->set_position(pick->position() + engine::Vector3(0, 0.5f, 0));
    bus->set_rotation(pick->rotation());
    run_for(4);
    // The handover is checked from three sides: the pick-up is renamed as done, the drop-off has
    // become the running step, and the bus really holds a connected body.
    EXPECT_NE(rule->levelCreator->transform()->find("PickUpTrailer--Done"), nullptr);
    EXPECT_NE(rule->levelCreator->transform()->find("DropTrailer--Running..."), nullptr);
    EXPECT_TRUE(rule->userCar->get_component<Quildo>()->nowConnetBody);
}

} // namespace
