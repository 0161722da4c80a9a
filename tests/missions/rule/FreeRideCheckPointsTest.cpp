// The free ride's check points: the marker on the nearest allowed point, the
// points reached last kept out, one count per reached marker, and the
// pay-out of the counted points when the ride is ended, paid once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/rule/FreeModeCheckPointManager.h"
#include "missions/rule/FreeModeUI.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A manager over named points, a marker template and a player to move about.
class CheckPointManagerTest : public testing_support::EngineTest {
protected:
    CheckPointManagerTest() {
        GameObject* holder = GameObject::create("Manager");
        holder->set_active(false);
        manager = holder->add_component<FreeModeCheckPointManager>();
        GameObject* marker = GameObject::create("Marker", holder->transform());
        marker->set_active(false);
        manager->freeModeCheckPointTemplate = marker;
        player = GameObject::create("Player");
        manager->player = player;
    }
    GameObject* Point(const std::string& name, const Vector3& at) {
        GameObject* p = GameObject::create(name);
        p->transform()->set_position(at);
        manager->allPointList.emplace_back(p);
        return p;
    }
    void Start(int conflicts) {
        manager->checkConflictCount = conflicts;
        manager->game_object()->set_active(true);
        step();
    }
    void At(const Vector3& where) {
        player->transform()->set_position(where);
        step();
    }
    std::string Marked() const {
        GameObject* p = manager->MarkedPoint();
        return p ? p->name() : "none";
    }
    void Reach() { engine::notifications().post("TriggerCheckPoint", nullptr); }

    FreeModeCheckPointManager* manager = nullptr;
    GameObject* player = nullptr;
};

TEST_F(CheckPointManagerTest, TheLastReachedPointsAreNotMarkedAgainUntilLaterOnesAreReached) {
    Point("A", {0, 0, 0});
    Point("B", {100, 0, 0});
    Point("C", {200, 0, 0});
    Start(2);
    EXPECT_EQ(FreeModeCheckPointManager::single.get(), manager);
    At({0, 0, 1});
    EXPECT_EQ(Marked(), "A");
    Reach();
    EXPECT_EQ(manager->triggerInCount, 1);
    EXPECT_EQ(Marked(), "none");  // the nearest point is the one just reached
    At({90, 0, 0});
    EXPECT_EQ(Marked(), "B");
    Reach();
    At({0, 0, 0});  // back at A: A and B are both kept out
    EXPECT_EQ(Marked(), "none");
    At({190, 0, 0});
    EXPECT_EQ(Marked(), "C");
    Reach();
    At({0, 0, 0});  // C pushed A out of the kept list
    EXPECT_EQ(Marked(), "A");
    EXPECT_EQ(manager->triggerInCount, 3);
    EXPECT_EQ(manager->currentCheckPoint->transform()->parent(), manager->transform());
}

TEST_F(CheckPointManagerTest, NoConflictCountKeepsOutTheLastPointOnly) {
    Point("A", {0, 0, 0});
    Point("B", {100, 0, 0});
    Start(0);
    EXPECT_EQ(manager->checkConflictCount, 1);
    At({0, 0, 0});
    Reach();
    At({100, 0, 0});
    Reach();
    At({0, 0, 0});
    EXPECT_EQ(Marked(), "A");
}

TEST_F(CheckPointManagerTest, OfTwoEquallyNearPointsTheEarlierOneIsMarked) {
    Point("First", {10, 0, 0});
    Point("Second", {-10, 0, 0});
    Start(2);
    At({0, 0, 0});
    EXPECT_EQ(Marked(), "First");
}

TEST_F(CheckPointManagerTest, TwoNotificationsForOneMarkerCountOnce) {
    Point("A", {0, 0, 0});
    Point("B", {100, 0, 0});
    Start(2);
    At({0, 0, 0});
    Reach();
    Reach();
    EXPECT_EQ(manager->triggerInCount, 1);
}

TEST_F(CheckPointManagerTest, AMarkerLeftBehindByAKeptOutNearestPointStillCountsWhereItStands) {
    Point("A", {0, 0, 0});
    Point("B", {30, 0, 0});
    Start(2);
    At({0, 0, 0});
    Reach();        // A kept out
    At({20, 0, 0});  // B nearest: the marker moves there
    EXPECT_EQ(Marked(), "B");
    At({14, 0, 0});  // A nearest again (kept out): the marker stays at B
    EXPECT_EQ(Marked(), "B");
    EXPECT_EQ(manager->currentNearstPoint->name(), "A");
    Reach();  // the player drove into the marker at B
    EXPECT_EQ(manager->triggerInCount, 2);
}

TEST_F(CheckPointManagerTest, WithoutAPlayerOrPointsNothingIsMarkedOrCounted) {
    manager->player = nullptr;
    Point("A", {0, 0, 0});
    Start(2);
    EXPECT_EQ(Marked(), "none");
    Reach();
    EXPECT_EQ(manager->triggerInCount, 0);
}

// The level scene in a free ride, as the game plays it.
class FreeRidePayTest : public testing_support::EngineTest {
protected:
    FreeRidePayTest() {
        content::register_content(engine());
        ModeInfo::GetSington()->set_nowModeType(ModeTypes::Free);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        rule = CarParkGameRule::single.get();
    }
    int Money() { return Main::Sington()->GetUserData()->money(); }
    CarParkGameRule* rule = nullptr;
};

TEST_F(FreeRidePayTest, EndingTheRidePaysTheCountedCheckPointsOnce) {
    ASSERT_TRUE(rule);
    ASSERT_TRUE(rule->isFreeMode);
    ASSERT_TRUE(rule->checkPointManager);
    FreeModeCheckPointManager* manager = FreeModeCheckPointManager::single.get();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->game_object(), rule->checkPointManager.get());
    EXPECT_TRUE(manager->MarkedPoint());  // the marker stands on a street near the bus

    manager->triggerInCount = 3;
    const int reward = Main::Sington()->GetUserData()->freeModeCheckPointReward();
    const int before = Money();
    rule->ExitMission();
    run_for(3);
    if (GameObject* take = engine::UiTestDriver::find("Canvas/Result/Reward/Compare/TakeBase"))
        EXPECT_TRUE(engine::UiTestDriver::click(*take));
    step();
    EXPECT_EQ(Money(), before + 3 * reward);

    rule->ExitMission();  // a second end of the same ride
    run_for(3);
    if (GameObject* take = engine::UiTestDriver::find("Canvas/Result/Reward/Compare/TakeBase"))
        engine::UiTestDriver::click(*take);
    step();
    EXPECT_EQ(Money(), before + 3 * reward);
}

TEST_F(FreeRidePayTest, TheWinPanelOfARideShowsTheCountAndPaysNothing) {
    ASSERT_TRUE(rule);
    FreeModeCheckPointManager::single->triggerInCount = 4;
    const int before = Money();
    rule->ShowWinUI();
    run_for(2);
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(engine().report().contains("dialog Win opened"));
}

TEST_F(CheckPointManagerTest, ModeVariantsShowForTheirModeOnly) {
    for (ModeTypes mode : {ModeTypes::Free, ModeTypes::Mission}) {
        ModeInfo::GetSington()->set_nowModeType(mode);
        GameObject* holder = GameObject::create("Variants");
        holder->set_active(false);
        auto* ui = holder->add_component<FreeModeUI>();
        GameObject* free = GameObject::create("Free");
        GameObject* career = GameObject::create("Career");
        ui->freeModeUI.emplace_back(free);
        ui->nomalModeUI.emplace_back(career);
        holder->set_active(true);
        step();
        EXPECT_EQ(free->active_self(), mode == ModeTypes::Free);
        EXPECT_EQ(career->active_self(), mode == ModeTypes::Mission);
    }
}

} // namespace
