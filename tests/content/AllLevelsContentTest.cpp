// Every level row the game lists has a template of its own that builds and
// plays to its first mission step in the level scene; and the tasks and
// steps of the early levels wait for the player: none is reported done
// before the bus has done what it says.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"


namespace {

class AllLevelsContentTest : public testing_support::EngineTest {
protected:
    AllLevelsContentTest() { content::register_content(engine()); }

    // Opens level n in the level scene and presses the engine button.
    CarParkGameRule* StartLevel(int n) {
        Main::Sington()->GetUserData()->set_nowlevel(n);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        CarParkGameRule* rule = CarParkGameRule::single.get();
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
    run_for(4);
    std::vector<std::string> lines = TaskLines(engine().report());
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_TRUE(lines[before].starts_with("task 1 completed: TASK1 Park in the garage bay"));
    EXPECT_TRUE(lines[before + 1].starts_with("task 2 completed"));
    EXPECT_TRUE(rule->isWin);
}

} // namespace
