#include <set>
#include <string>

#include <gtest/gtest.h>

#include "vehicle/BusFixture.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/BusSeatManager.h"
#include "vehicle/passengers/BusSeatPosition.h"

namespace {

using vehicle_test::BusTest;

// Every bus carries its boarding component on its contact box, door paths
// whose in-door and out-door points lie on the walks, and seats that can be
// reached from a door and left by one.
TEST_F(BusTest, EveryBusHasDoorPathsAndReachableSeats) {
    for (int i = 1; i <= 8; ++i) {
        const std::string key = "car" + std::to_string(i);
        SCOPED_TRACE(key);
        engine::GameObject* bus = engine().resources().instantiate("Bus/" + key);
        engine::Transform* cube = bus->transform()->find("ParkCube");
        ASSERT_NE(cube, nullptr);
        auto* info = cube->game_object()->get_component<BusRoadInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->seatManager);
        BusSeatManager& seats = *info->seatManager;
        const std::size_t doors = info->getInPathList.size();
        ASSERT_GE(doors, 1u);
        EXPECT_EQ(info->getOffPathList.size(), doors);
        EXPECT_EQ(info->inDoorPositionList.size(), doors);
        EXPECT_EQ(info->outDoorPositionList.size(), doors);
        EXPECT_EQ(seats.getOnDoorPath.size(), doors);
        for (std::size_t d = 0; d < doors; ++d) {
            EXPECT_EQ(info->getInPathList[d].pathPoints.back().get(), info->inDoorPositionList[d].get());
            EXPECT_EQ(info->getOffPathList[d].pathPoints.front().get(), info->outDoorPositionList[d].get());
            // The copy's points are the bus's own.
            EXPECT_EQ(info->inDoorPositionList[d]->root(), bus->transform());
        }
        ASSERT_GE(seats.emptySeatPositions.size(), 16u);
        std::set<int> doorsUsed;
        for (const auto& seat : seats.emptySeatPositions) {
            ASSERT_TRUE(seat);
            EXPECT_GE(seat->getOnDoorIndex, 0);
            EXPECT_LT(seat->getOnDoorIndex, static_cast<int>(doors));
            EXPECT_GE(seat->rowIndex, 0);
            ASSERT_FALSE(seat->getOnPath.empty());
            EXPECT_EQ(seat->getOnPath.back().get(), seat->transform());
            EXPECT_EQ(seat->getOnPath.front().get(), seats.getOnDoorPath[static_cast<std::size_t>(seat->getOnDoorIndex)].pathPoints.front().get());
            ASSERT_FALSE(seat->getOffPath.empty());
            EXPECT_TRUE(seat->seatedStatePotiion);
            EXPECT_GT(seat->getOnPathLength(), 0.0f);
            doorsUsed.insert(seat->getOnDoorIndex);
        }
        EXPECT_EQ(doorsUsed.size(), doors);  // every door has seats of its own
        engine::destroy(bus);
    }
}

} // namespace
