/*
 * Exercises InGameMission on its own: the task texts taken from a level row, the hit counters, and
 * the search for the nearest target. The fixture creates one mission, and tests place bare objects
 * around it or fill its public fields directly. Bad input is expected to add one error to the log
 * and, where a value is returned, to give an empty text, -1 or null. Checks therefore pair a
 * result with Errors().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/data/LevelDataData.h"
#include "missions/tasks/InGameMission.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class InGameMissionTest : public testing_support::EngineTest {
protected:
    InGameMissionTest() { mission = GameObject::create("InGameMission")->add_component<InGameMission>(); }

    GameObject* At(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::create(name);
        go->transform()->set_position(position);
        return go;
    }
    // Returns a running total, not the errors since the last call, so a later expectation includes
    // the earlier ones.
    int Errors() {
        int n = 0;
        for (const auto& e : log().entries())
            if (e.level >= engine::LogLevel::Error) ++n;
        return n;
    }

    static std::shared_ptr<LevelDataData> Row() {
        auto row = std::make_shared<LevelDataData>("level3");
        row->set_mission1("Keep the indicator on");
        row->set_mission2("Do not hit other cars");
        row->set_mission3("Drive in the driver's view");
        return row;
    }

    InGameMission* mission = nullptr;
};

TEST_F(InGameMissionTest, TaskTextsComeFromTheLevelRow) {
    auto row = Row();
    mission->InitData(row);
    // Compares the pointers: the mission shares the row instead of copying it.
    EXPECT_EQ(mission->levelData, row);
    EXPECT_EQ(mission->missionInfos,
              (std::vector<std::string>{"Keep the indicator on", "Do not hit other cars", "Drive in the driver's view"}));
    // Task numbers start at 1, so SucceedInfo(1) uses missionInfos[0].
    EXPECT_EQ(mission->SucceedInfo(1), "TASK1 Keep the indicator on");
    EXPECT_EQ(mission->SucceedInfo(2), "TASK2 Do not hit other cars");
    EXPECT_EQ(mission->FailInfo(2), "TASK2 Do not hit other cars");
    EXPECT_EQ(mission->FailInfo(3), "TASK3 Drive in the driver's view");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(InGameMissionTest, TasksWithoutATextAreLoggedAndEmpty) {
    // A record that was never filled (a resumed free ride), then indices outside 1..3.
    EXPECT_EQ(mission->SucceedInfo(2), "");
    EXPECT_EQ(Errors(), 1);
    mission->InitData(Row());
    EXPECT_EQ(mission->FailInfo(0), "");
    EXPECT_EQ(mission->SucceedInfo(4), "");
    // One error from before InitData plus one for each of the two indices; the valid row added
    // none.
    EXPECT_EQ(Errors(), 3);
    // A missing row keeps the texts already there.
    mission->InitData(nullptr);
    EXPECT_EQ(Errors(), 4);
    EXPECT_EQ(mission->SucceedInfo(1), "TASK1 Keep the indicator on");
}

TEST_F(InGameMissionTest, HitsCountOnlyInsideANoHitZone) {
    mission->AddHit();
    mission->AddNpcHit();
    EXPECT_EQ(mission->totalHitTimes, 0);
    EXPECT_EQ(mission->npcHitTimes, 0);

    mission->isInCanNotHitTrigger = true;
    mission->AddHit();
    mission->AddHit();
    mission->AddNpcHit();
    EXPECT_EQ(mission->totalHitTimes, 2);
    EXPECT_EQ(mission->npcHitTimes, 1);

    // Leaving the zone stops the counting but does not reset the totals.
    mission->isInCanNotHitTrigger = false;
    mission->AddHit();
    mission->AddNpcHit();
    EXPECT_EQ(mission->totalHitTimes, 2);
    EXPECT_EQ(mission->npcHitTimes, 1);
}

TEST_F(InGameMissionTest, DistanceIsMeasuredOnTheGroundPlane) {
    GameObject* a = At("A", {1, 5, 2});
    GameObject* b = At("B", {4, -20, 6});
    // On the ground the offset is 3 in x and 4 in z, which gives 5; the heights 5 and -20 become 0
    // in point1 and point2.
    EXPECT_FLOAT_EQ(mission->GetTwoTargetDistance(a, b), 5.0f);
    EXPECT_EQ(mission->point1, Vector3(1, 0, 2));
    EXPECT_EQ(mission->point2, Vector3(4, 0, 6));
    EXPECT_EQ(mission->GetTwoTargetDistance(a, nullptr), -1.0f);
    EXPECT_EQ(Errors(), 1);
}

struct NearestCase {
    const char* name;
    std::vector<Vector3> targets;
    int expected;  // index into targets, -1 none
};

class NearestTargetTest : public InGameMissionTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestTargetTest, PicksTheNearestOnTheGround) {
    const NearestCase& c = GetParam();
    GameObject* self = At("Bus", {0, 0, 0});
    std::vector<GameObject*> targets;
    // Both lists are filled in the same order, so that expected works as an index and ties are
    // settled by list position.
    for (std::size_t i = 0; i < c.targets.size(); ++i) {
        targets.push_back(At("Target" + std::to_string(i), c.targets[i]));
        mission->mainTarget.emplace_back(targets.back());
    }
    GameObject* found = mission->GetNearestTarget(self, false);
    // -1 has to be handled first, as the cast to size_t would turn it into a huge index.
    if (c.expected < 0) EXPECT_EQ(found, nullptr);
    else EXPECT_EQ(found, targets[static_cast<std::size_t>(c.expected)]);
    // The other list is separate.
    EXPECT_EQ(mission->GetNearestTarget(self, true), nullptr);
}

// A later target wins only when strictly nearer: with distances 9, 4, 4 the answer is index 1. In
// HeightIgnored the second is 5 away on the ground against 6, though 300 higher.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestTargetTest,
    ::testing::Values(NearestCase{"Empty", {}, -1}, NearestCase{"One", {{50, 0, 50}}, 0},
                      NearestCase{"LaterNearer", {{10, 0, 0}, {0, 0, 3}, {5, 0, 5}}, 1},
                      NearestCase{"TieKeepsFirst", {{9, 0, 0}, {0, 0, 4}, {0, 0, -4}}, 1},
                      NearestCase{"TieWithFirstKeepsFirst", {{3, 0, 4}, {5, 0, 0}}, 0},
                      NearestCase{"HeightIgnored", {{6, 0, 0}, {0, 300, 5}}, 1}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

TEST_F(InGameMissionTest, OtherTargetsAndDestroyedTargets) {
    GameObject* self = At("Bus", {0, 0, 0});
    GameObject* near = At("Near", {1, 0, 0});
    GameObject* far = At("Far", {8, 0, 0});
    mission->othertarget = {engine::Ref<GameObject>(near), engine::Ref<GameObject>(far)};
    EXPECT_EQ(mission->GetNearestTarget(self, true), near);
    EXPECT_EQ(mission->GetNearestTarget(self, false), nullptr);

    engine::destroy(near);
    step();
    // The list still holds an entry for the destroyed object; the search passes over it without
    // logging.
    EXPECT_EQ(mission->GetNearestTarget(self, true), far);
    engine::destroy(far);
    step();
    EXPECT_EQ(mission->GetNearestTarget(self, true), nullptr);
    EXPECT_EQ(Errors(), 0);

    mission->mainTarget = {engine::Ref<GameObject>(self)};
    // A target is present, so the null result and the error come from the missing first argument.
    EXPECT_EQ(mission->GetNearestTarget(nullptr, false), nullptr);
    EXPECT_EQ(Errors(), 1);
}

} // namespace
