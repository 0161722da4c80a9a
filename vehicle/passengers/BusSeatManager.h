#pragma once
// The seats of the bus: free, occupied or closed, the door and aisle each is
// reached from, and the order in which a group walks to or from its seats.
// Boarders are balanced over the doors (a door with too few free seats sends
// its passengers farthest back to the next doors that have room); alighters
// leave random occupied seats in walking order. Each frame the manager eases
// resting passengers into their seated pose.
//
// A request for more seats than the bus has gives as many as there are: the
// passengers left without a seat stand in the bus (they still count).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "vehicle/passengers/PathInfo.h"

class BusRoadInfo;
class BusSeatPosition;
class DancePeople;

class BusSeatManager : public engine::Behaviour {
    ENGINE_COMPONENT(BusSeatManager)
public:
    using Seats = std::vector<engine::Ref<BusSeatPosition>>;
    // The values are signs.
    enum class PathSortOrder { Ascending = 1, Descending = -1 };

    BusSeatManager() = default;

    PathSortOrder getOnPathSortOrder = PathSortOrder::Ascending;
    PathSortOrder getOffPathSortOrder = PathSortOrder::Descending;
    Seats emptySeatPositions;
    Seats usedSeatPositions;
    float forbiddenSeatPercentValue = 0.0f;
    Seats forbiddenSeatPositions;
    std::vector<PathInfo> getOnDoorPath;
    std::vector<PathInfo> getOffDoorPath;
    std::vector<PathInfo> walkOnPath;
    std::vector<PathInfo> walkOffPath;
    float seatedStatePositionlerpSpeed = 3.0f;
    float seatedStateRotationlerpSpeed = 3.0f;
    engine::Ref<BusRoadInfo> roadInfo;
    std::vector<int> doorIndexCountList;
    std::vector<int> limit;
    std::vector<int> stillNeed;
    std::vector<int> resolveDoorIndex;

    void update() override;

    // count random seats (all for -1 or more than there are), moved free ->
    // occupied when boarding, occupied -> free when alighting, in walk order.
    // A door (not -1) short of seats takes the rest from the doors after it.
    Seats GetSeatPositionList(bool getOnFlag, int count, int doorIndex);
    // One seat per passenger, balanced over the doors; the passengers are
    // reordered by door and get the door of their seat.
    Seats GetWalkOnSeatPositionList(std::vector<engine::Ref<DancePeople>>& people);
    Seats GetWalkOffSeatPositionList(int count) { return GetSeatPositionList(false, count, -1); }
    // Closes the free seats with the longest walks (forbiddenSeatPercentValue of them).
    void ForbiddenSeatsWithPercentValue();
    void ForbiddenLastSeats(float valuePercent);
    std::vector<int> CaculateDoorIndexEmmptySeatCount();
    int GetDoorIndex(bool getInFlag, const engine::Transform* point) const;

    // Building the bus: seats found, their door, aisle, row and paths worked out.
    void GetSeatPositionArray();
    void CaculateSeatInfo();
    void ReverseDoorIndex();

private:
    void SortWalkOrder(Seats& seats, bool getOnFlag) const;
    bool PeopleDoorIndexLess(const DancePeople& a, const DancePeople& b) const;
    static int GetWalkPathIndex(const std::vector<PathInfo>& paths, const engine::Transform* point);
    int GetRowIndex(const engine::Transform* point) const;
    std::vector<engine::Ref<engine::Transform>> GetSeatPath(BusSeatPosition& seat, bool getOnFlag) const;
};
