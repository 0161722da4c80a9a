// A stop level in the level scene: the rule takes the bus's boarding
// component and the level's stop nodes by kind, the HUD counts the
// passengers, and the win reports them; the skip button does nothing while
// nobody walks.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Report.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "vehicle/passengers/BusRoadInfo.h"

namespace {

// Follows the passenger count of level 9 from the level data through the bus's boarding component
// to the HUD text and the win's report line. PlayLevel must run first: it stores the level, loads
// the scene, presses the engine button and sets mark_. Reported then looks only at lines written
// after that mark, so whatever the level reports while starting can't be counted.
class StopLevelRuleTest : public testing_support::EngineTest {
protected:
    StopLevelRuleTest() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
    }
    // The level number has to be stored before the scene loads, since the scene takes its level
    // from there. Returns null when the scene brings up no rule, and then mark_ keeps its old
    // value.
    CarParkGameRule* PlayLevel(int n) {
        Main::Sington()->GetUserData()->set_nowlevel(n);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        CarParkGameRule* rule = CarParkGameRule::single.get();
        if (!rule) return nullptr;
        EXPECT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
        run_for(2.5);
        mark_ = engine().report().lines().size();
        return rule;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int Reported(const std::string& text) {
        const auto& lines = engine().report().lines();
        return static_cast<int>(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    std::size_t mark_ = 0;
};

TEST_F(StopLevelRuleTest, AStopLevelCountsItsPassengersOnTheHudAndInTheWin) {
    CarParkGameRule* rule = PlayLevel(9);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->busRoadInfo);
    EXPECT_EQ(rule->getOnMissionList.size(), 1u);
    EXPECT_EQ(rule->getOffMissionList.size(), 1u);
    EXPECT_TRUE(rule->getOnAndOffMissionList.empty());
    const int seated = Main::Sington()->GetNowLevelData(9)->initPeopleCount();
    // With nobody to board, the counts below would match at zero and prove nothing.
    ASSERT_GT(seated, 0);
    EXPECT_EQ(rule->uiCtrl->peopleCountText->text(), "0/" + std::to_string(seated));
    rule->SkipWalk();
    run_for(1.5);
    EXPECT_EQ(rule->busRoadInfo->totalGetOnCount, seated);

    // The totals now differ from the level data, so the HUD and the report can only match by
    // reading the component itself. The HUD puts those who got off before those who got on.
    rule->busRoadInfo->totalGetOnCount = seated + 4;
    rule->busRoadInfo->totalGetOffCount = 3;
    step();
    EXPECT_EQ(rule->uiCtrl->peopleCountText->text(), "3/" + std::to_string(seated + 4));
    rule->time = 20.0f;
    engine::notifications().post("MissionComplete", nullptr);
    run_for(2.1);
    EXPECT_EQ(Reported("level 9 won at "), 1);
    EXPECT_EQ(Reported(" passengers " + std::to_string(seated + 4)), 1);
}

} // namespace
