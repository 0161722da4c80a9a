#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "missions/nodes/MissionNode.h"
#include "vehicle/passengers/StopFixture.h"
#include "vehicle/passengers/PeoplePositions.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"

namespace {

using passengers_test::StopTest;
using WS = DancePeople::WalkingState;
using engine::GameObject;

class BusStopTest : public StopTest {
protected:
    // Parks the bus at the stop (the bay's hold), opens the doors, waits for
    // the walk to end and closes them; false when a step never comes.
    bool serve_stop(double max_walk = 60) {
        rule->closeBackAction = nullptr;
        if (!run_until([&] { return doors_can_open(); }, 10)) return false;
        EXPECT_FALSE(rule->CarControl());
        EXPECT_FALSE(rule->decreaseTime);
        rule->OpenDoorClicked();
        if (!info->checkFinishActionFlag) return false;
        if (!run_until([&] { return static_cast<bool>(rule->closeBackAction); }, max_walk)) return false;
        rule->CloseButtonCliced();
        return !info->checkFinishActionFlag;
    }
    int seated_in(const std::vector<engine::Ref<DancePeople>>& people) const {
        int n = 0;
        for (const auto& seat : info->seatManager->usedSeatPositions)
            for (const auto& p : people)
                if (seat->people.get() == p.get()) ++n;
        return n;
    }
};

TEST_F(BusStopTest, BoardersWalkThroughBothDoorsToSeatsAndCountOnce) {
    const int seated = info->totalGetOnCount;
    ASSERT_EQ(seated, 4);
    EXPECT_EQ(info->PeopleInfoStr(), "0/4");
    const int freeBefore = static_cast<int>(info->seatManager->emptySeatPositions.size());
    auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "SchoolStop");
    node->waitPeopleCount = 8;
    node->MissionStart();
    ASSERT_EQ(node->getInList.size(), 8u);
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    // The bus was glided into the bay and the stop handed over once.
    EXPECT_EQ(info->getOnMission.get(), node);
    EXPECT_FALSE(node->DoOnce);
    rule->OpenDoorClicked();
    ASSERT_TRUE(info->checkFinishActionFlag);
    rule->OpenDoorClicked();  // a second press starts nothing more

    // Every boarder got a seat of its own; the doors share them out.
    const auto boarders = info->currentMissionGetOnList;
    ASSERT_EQ(boarders.size(), 8u);
    ASSERT_EQ(info->getOnSeatPositionList.size(), 8u);
    std::set<const BusSeatPosition*> seats;
    std::map<int, int> perDoor;
    for (std::size_t k = 0; k < boarders.size(); ++k) {
        const BusSeatPosition* seat = info->getOnSeatPositionList[k].get();
        EXPECT_EQ(seat->people.get(), boarders[k].get());
        EXPECT_EQ(boarders[k]->doorIndex, seat->getOnDoorIndex);
        seats.insert(seat);
        ++perDoor[boarders[k]->doorIndex];
    }
    EXPECT_EQ(seats.size(), 8u);
    EXPECT_EQ(static_cast<int>(info->seatManager->emptySeatPositions.size()), freeBefore - 8);
    // Within a door the walkers set off one after the other.
    for (std::size_t k = 1; k < boarders.size(); ++k)
        if (boarders[k]->doorIndex == boarders[k - 1]->doorIndex) EXPECT_GE(boarders[k]->delayTime, 0.01f);

    // The chatter swells and the music dips while the doors are open.
    SoundsStmosphere* ambience = SoundsStmosphere::Instance.get();
    ASSERT_NE(ambience, nullptr);
    run_for(3);
    EXPECT_TRUE(ambience->isDoorOpen);
    EXPECT_GT(ambience->humanSounds->volume, 0.5f);
    EXPECT_LT(engine::AudioManager::instance()->playlist_master_volume(), 0.5f);

    ASSERT_TRUE(run_until([&] { return static_cast<bool>(rule->closeBackAction); }, 60));
    EXPECT_EQ(info->totalGetOnCount, seated + 8);
    for (const auto& p : boarders) EXPECT_TRUE(p->inBusSpace);
    run_for(2);  // the close-door button waits; nobody is counted again
    EXPECT_EQ(info->totalGetOnCount, seated + 8);
    EXPECT_EQ(info->PeopleInfoStr(), "0/12");

    rule->CloseButtonCliced();
    EXPECT_EQ(node->game_object()->name(), "SchoolStop--Done");
    EXPECT_TRUE(rule->decreaseTime);
    EXPECT_TRUE(rule->ingameMission->mainTarget.empty());
    EXPECT_FALSE(ambience->isDoorOpen);
    run_for(4);
    EXPECT_LT(ambience->humanSounds->volume, 0.05f);
    // Everybody ends up seated and riding with the bus.
    EXPECT_EQ(seated_in(boarders), 8);
    for (const auto& p : boarders) {
        EXPECT_EQ(p->walkingState, WS::None);
        EXPECT_EQ(p->transform()->root(), bus->transform());
        // On the bus's floor, not on its roof.
        const float y = bus->transform()->inverse_transform_point(p->transform()->position()).y;
        EXPECT_GT(y, 0.3f);
        EXPECT_LT(y, 1.2f);
    }
}

TEST_F(BusStopTest, AlightersLeaveSeatsInWalkingOrderToTheStandPlaces) {
    auto* node = stop<GetOffBusNode>("Node/GetOffBusNode", "MarketStop");
    node->peopleNumber = 3;
    node->MissionStart();
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    const auto taken = info->seatManager->usedSeatPositions;
    rule->OpenDoorClicked();
    ASSERT_EQ(info->currentMissionGetOffList.size(), 3u);
    ASSERT_EQ(info->getOffSeatPositionList.size(), 3u);
    // Freed at once, back rows first.
    for (std::size_t k = 0; k < 3; ++k) {
        const BusSeatPosition* seat = info->getOffSeatPositionList[k].get();
        EXPECT_EQ(seat->people.get(), nullptr);
        if (k > 0) EXPECT_GE(info->getOffSeatPositionList[k - 1]->rowIndex, seat->rowIndex);
    }
    EXPECT_EQ(info->seatManager->usedSeatPositions.size(), taken.size() - 3);
    EXPECT_EQ(info->currentPeoplelist.size(), 1u);
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(rule->closeBackAction); }, 60));
    EXPECT_EQ(info->totalGetOffCount, 3);
    EXPECT_EQ(info->PeopleInfoStr(), "3/4");
    EXPECT_EQ(info->totalMissionPeopleCount(), 4);
    rule->CloseButtonCliced();
    // The close-door button comes once they are all out; they walk on to their places.
    ASSERT_TRUE(run_until([&] {
        return std::all_of(node->getOutList.begin(), node->getOutList.end(),
                           [](const auto& p) { return p->walkingState == WS::None; });
    }, 30));
    for (const auto& p : node->getOutList) {
        EXPECT_FALSE(p->inBusSpace);
        // Standing on the pavement, no longer riding with the bus.
        EXPECT_NE(p->transform()->root(), bus->transform());
        EXPECT_GT(bus->transform()->inverse_transform_point(p->transform()->position()).x, 8.0f);
        EXPECT_NEAR(p->transform()->position().y, 0.0f, 0.1f);
    }
    EXPECT_EQ(node->peoplePositions->usedGetOffPositionList.size(), 3u);
    EXPECT_EQ(node->game_object()->name(), "MarketStop--Done");
}

TEST_F(BusStopTest, StopNodesCompleteInSequenceAndAStopWaitsForTheWalkBeforeIt) {
    GameObject* route = GameObject::create("Route");
    auto* parent = route->add_component<MissionNode>();
    parent->nodeName = "Route";
    parent->isParent = true;
    auto* both = stop<GetOnAndOffBusNode>("Node/GetOnAndOffBusNode", "First");
    both->waitPeopleCount = 2;
    both->getOffPeopleNumber = 2;
    both->transform()->set_parent(route->transform(), true);
    auto* off = stop<GetOffBusNode>("Node/GetOffBusNode", "Second", {0, 0, 60});
    off->peopleNumber = 3;
    off->transform()->set_parent(route->transform(), true);
    step();
    parent->MissionStart();
    EXPECT_EQ(both->game_object()->name(), "First--Running...");
    EXPECT_EQ(off->game_object()->name(), "Second");

    ASSERT_TRUE(serve_stop());
    EXPECT_EQ(info->totalGetOffCount, 2);
    EXPECT_EQ(info->totalGetOnCount, 6);
    EXPECT_EQ(both->game_object()->name(), "First--Done");
    EXPECT_EQ(off->game_object()->name(), "Second--Running...");

    // The bus is moved into the second bay while it is busy at no stop; it
    // is handed over, and a hand-over in the middle of a walk is refused.
    bus->transform()->set_position({0, 0.3f, 60});
    rule->closeBackAction = nullptr;
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    rule->OpenDoorClicked();
    info->StartWalk(both);
    EXPECT_EQ(info->getOffMission.get(), off);
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(rule->closeBackAction); }, 60));
    rule->CloseButtonCliced();
    EXPECT_EQ(off->game_object()->name(), "Second--Done");
    EXPECT_EQ(info->totalGetOffCount, 5);
    EXPECT_EQ(info->PeopleInfoStr(), "5/6");
}

TEST_F(BusStopTest, SkipEndsEveryWalkAtOnceAndTheCountsFollow) {
    auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "Stop");
    node->waitPeopleCount = 5;
    node->MissionStart();
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    rule->OpenDoorClicked();
    step();
    info->SkipWalk();
    for (const auto& p : info->currentMissionGetOnList) EXPECT_EQ(p->walkingState, WS::None);
    step();
    EXPECT_EQ(info->totalGetOnCount, 4 + 5);
    EXPECT_TRUE(rule->closeBackAction);
    info->SkipWalk();  // nothing left to skip
    step();
    EXPECT_EQ(info->totalGetOnCount, 4 + 5);
}

TEST_F(BusStopTest, TheSkipButtonFinishesTheWalkBehindABlackScreen) {
    auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "Stop");
    node->waitPeopleCount = 4;
    node->MissionStart();
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    rule->OpenDoorClicked();
    step();
    rule->SkipWalk();
    step();
    // Still walking until the screen is black.
    EXPECT_TRUE(std::any_of(info->currentMissionGetOnList.begin(), info->currentMissionGetOnList.end(),
                            [](const auto& p) { return p->walkingState != WS::None; }));
    run_for(1.2);
    for (const auto& p : info->currentMissionGetOnList) EXPECT_EQ(p->walkingState, WS::None);
    EXPECT_EQ(info->totalGetOnCount, 4 + 4);
    EXPECT_TRUE(rule->closeBackAction);
}

TEST_F(BusStopTest, AStopWithNobodyToWalkOffersTheClosedDoorsAtOnce) {
    auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "Empty");
    node->waitPeopleCount = 0;
    node->MissionStart();
    EXPECT_TRUE(node->getInList.empty());
    ASSERT_TRUE(serve_stop(1));
    EXPECT_EQ(node->game_object()->name(), "Empty--Done");
    EXPECT_EQ(info->totalGetOnCount, 4);
}

class FullBusTest : public StopTest {
protected:
    FullBusTest() : StopTest(0) {}
};

// The passengers' walk clips step in time; the bus ambience's get-on clip pair
// comes with the first step into the bus, the get-off pair with the first
// step out of it, each once a door opening, the second clip of a pair a
// little later.
TEST_F(BusStopTest, TheFirstStepThroughTheDoorPlaysTheAmbiencesClipPair) {
    SoundsStmosphere* sounds = SoundsStmosphere::Instance.get();
    ASSERT_NE(sounds, nullptr);
    auto lines = [&](const char* label) {
        int n = 0;
        for (const std::string& line : log().lines(engine::LogLevel::Info)) n += line.rfind(label, 0) == 0;
        return n;
    };
    struct Phase {
        bool getOn;
        const char* label;
    };
    for (const Phase phase : {Phase{true, "PlayRandomGetOnSounds"}, Phase{false, "PlayRandomGetOffSounds"}}) {
        SCOPED_TRACE(phase.label);
        if (phase.getOn) {
            auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "SchoolStop");
            node->waitPeopleCount = 3;
            node->MissionStart();
        } else {
            auto* node = stop<GetOffBusNode>("Node/GetOffBusNode", "MarketStop");
            node->peopleNumber = 3;
            node->MissionStart();
        }
        ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
        rule->OpenDoorClicked();
        const auto& walkers = phase.getOn ? info->currentMissionGetOnList : info->currentMissionGetOffList;
        ASSERT_EQ(walkers.size(), 3u);
        // Through the door: inside the bus getting on, outside it getting off.
        auto through = [&] {
            return std::any_of(walkers.begin(), walkers.end(),
                               [&](const auto& p) { return p && p->inBusSpace == phase.getOn; });
        };
        EXPECT_FALSE(through());
        bool early = false;
        ASSERT_TRUE(run_until([&] {
            const bool played = lines(phase.label) > 0;
            early = early || (played && !through());
            return played;
        }, 30));
        EXPECT_FALSE(early);
        const auto& used = phase.getOn ? sounds->useGetOnBusSounds : sounds->useGetOffBusSounds;
        EXPECT_EQ(used.size(), 1u);
        ASSERT_TRUE(run_until([&] { return static_cast<bool>(rule->closeBackAction); }, 60));
        run_for(2.1);  // the pair's second clip comes within 0.8 to 2 s
        EXPECT_EQ(used.size(), 2u);
        EXPECT_EQ(lines(phase.label), 1);  // however many stepped through
        rule->CloseButtonCliced();
        ASSERT_TRUE(run_until([&] { return !info->checkFinishActionFlag; }, 5));
    }
    EXPECT_FALSE(log().contains("answers the message OnFootstep"));  // every walker hears its steps
}

TEST_F(FullBusTest, BoardersBeyondTheSeatsStandAndStillCount) {
    BusSeatManager& seats = *info->seatManager;
    // Leave three seats free.
    auto all = seats.GetSeatPositionList(true, static_cast<int>(seats.emptySeatPositions.size()) - 3, -1);
    ASSERT_EQ(seats.emptySeatPositions.size(), 3u);
    auto* node = stop<GetOnBusNode>("Node/GetOnBusNode", "Crowd");
    node->waitPeopleCount = 5;
    node->MissionStart();
    ASSERT_TRUE(run_until([&] { return doors_can_open(); }, 10));
    rule->OpenDoorClicked();
    EXPECT_EQ(info->getOnSeatPositionList.size(), 3u);
    EXPECT_TRUE(seats.emptySeatPositions.empty());
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(rule->closeBackAction); }, 60));
    EXPECT_EQ(info->totalGetOnCount, 5);
    for (const auto& p : info->currentMissionGetOnList) EXPECT_TRUE(p->inBusSpace);
}

} // namespace
