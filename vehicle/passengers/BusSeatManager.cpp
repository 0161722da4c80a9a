/*
 * Keeps the seats in three lists (free, occupied, closed) and moves them between these as seats
 * are handed out, closed or reopened. Building comes first: GetSeatPositionArray fills the free
 * list, and CaculateSeatInfo gives those seats the door, aisle, row and paths that later picks and
 * sorts read. Boarding goes through GetWalkOnSeatPositionList, which shares the passengers out
 * over the doors and draws seats door by door from GetSeatPositionList; alighting calls the latter
 * directly. Door numbers are positions in the path lists, so reordering those lists has to be
 * followed by CaculateSeatInfo.
 */
#include "vehicle/passengers/BusSeatManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/BusSeatPosition.h"
#include "vehicle/passengers/DancePeople.h"

ENGINE_CLASS(BusSeatManager, engine::Behaviour, "BusSeatManager") {
    c.field("forbiddenSeatPercentValue", &BusSeatManager::forbiddenSeatPercentValue);
    c.field("seatedStatePositionlerpSpeed", &BusSeatManager::seatedStatePositionlerpSpeed);
    c.field("seatedStateRotationlerpSpeed", &BusSeatManager::seatedStateRotationlerpSpeed);
    c.method("ForbiddenSeatsWithPercentValue", &BusSeatManager::ForbiddenSeatsWithPercentValue);
    c.method("ForbiddenLastSeats", &BusSeatManager::ForbiddenLastSeats);
}

using Seats = BusSeatManager::Seats;
using Points = std::vector<engine::Ref<engine::Transform>>;

namespace {
void DropDead(Seats& seats) {
    std::erase_if(seats, [](const engine::Ref<BusSeatPosition>& s) { return !s; });
}
// Matches by object, not by position, so it works while the caller walks a copy of the list. The
// seat is appended to the target list even when the source did not hold it.
void MoveSeat(BusSeatPosition* seat, Seats& from, Seats& to) {
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& s) { return s.get() == seat; });
    if (it != from.end()) from.erase(it);
    to.emplace_back(seat);
}
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
} // namespace

Seats BusSeatManager::GetSeatPositionList(bool getOnFlag, int count, int doorIndex) {
    DropDead(emptySeatPositions);
    DropDead(usedSeatPositions);
    DropDead(forbiddenSeatPositions);
    // Closed seats are reopened, all of them together, only when the free ones cannot cover the
    // request but both lists hold more than it asks for: with 3 free and 4 closed, a request for 5
    // reopens the 4. A count of -1 never gets here.
    if (getOnFlag && static_cast<int>(emptySeatPositions.size()) < count &&
        static_cast<int>(emptySeatPositions.size() + forbiddenSeatPositions.size()) > count) {
        for (auto& s : forbiddenSeatPositions) emptySeatPositions.push_back(s);
        forbiddenSeatPositions.clear();
    }
    Seats& source = getOnFlag ? emptySeatPositions : usedSeatPositions;
    Seats& destination = getOnFlag ? usedSeatPositions : emptySeatPositions;
    Seats candidates = source;
    // The count is capped by the seats of the whole bus, before the door filter. Capping it after
    // the filter would hide the shortage that sends the rest of the request to the next door.
    if (count < 0 || count > static_cast<int>(candidates.size())) count = static_cast<int>(candidates.size());
    if (doorIndex != -1)
        std::erase_if(candidates, [&](const engine::Ref<BusSeatPosition>& s) {
            return (getOnFlag ? s->getOnDoorIndex : s->getOffDoorIndex) != doorIndex;
        });
    Seats result;
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        // A picked seat leaves the candidates too, so it cannot be drawn twice.
        const int k = passengers::UniformPick(static_cast<int>(candidates.size()));
        BusSeatPosition* seat = candidates[static_cast<std::size_t>(k)].get();
        candidates.erase(candidates.begin() + k);
        result.emplace_back(seat);
        MoveSeat(seat, source, destination);
    }
    // A door short of seats takes the rest from the doors after it, while any seat is left.
    const int doors = static_cast<int>(getOnFlag ? getOnDoorPath.size() : getOffDoorPath.size());
    const int found = static_cast<int>(result.size());
    // The seats picked so far have already left the source list, so the nested call cannot return
    // them again. Each call moves one door up, which ends the recursion at the last door; lower
    // doors are not tried.
    if (doorIndex != -1 && found < count && !source.empty() && doorIndex + 1 < doors) {
        Seats more = GetSeatPositionList(getOnFlag, count - found, doorIndex + 1);
        result.insert(result.end(), more.begin(), more.end());
    }
    // Sorted after the merge, so seats taken from a later door fall into the same walking order as
    // the others.
    SortWalkOrder(result, getOnFlag);
    return result;
}

// Rows come first, with the sign of the sort order flipping the comparison. Within a row, boarding
// puts the seat farthest from its aisle point first and alighting the nearest first, so nobody has
// to pass a neighbour already seated: at offsets of 0.9 and 0.4, boarding takes 0.9 first. The
// sign of x is ignored, so both sides of the aisle mix.
void BusSeatManager::SortWalkOrder(Seats& seats, bool getOnFlag) const {
    const int rowSign = static_cast<int>(getOnFlag ? getOnPathSortOrder : getOffPathSortOrder);
    const int columnSign = getOnFlag ? -1 : 1;
    std::stable_sort(seats.begin(), seats.end(), [&](const auto& a, const auto& b) {
        if (a->rowIndex != b->rowIndex) return (a->rowIndex - b->rowIndex) * rowSign < 0;
        const float ax = std::fabs(a->transform()->local_position().x);
        const float bx = std::fabs(b->transform()->local_position().x);
        return columnSign * Sign(ax - bx) < 0;
    });
}

// Within a door, passengers are ordered by their z in the bus's own frame, so the result does not
// depend on which way the bus is parked. Without roadInfo they compare equal, and the stable sorts
// keep their order.
bool BusSeatManager::PeopleDoorIndexLess(const DancePeople& a, const DancePeople& b) const {
    if (a.doorIndex != b.doorIndex) return a.doorIndex < b.doorIndex;
    if (!roadInfo) return false;
    const engine::Transform* frame = roadInfo->transform();
    return frame->inverse_transform_point(a.transform()->position()).z <
           frame->inverse_transform_point(b.transform()->position()).z;
}

// Closed seats count as room as well, since GetSeatPositionList may reopen them. Seats whose door
// number lies outside the list are left out.
std::vector<int> BusSeatManager::CaculateDoorIndexEmmptySeatCount() {
    std::vector<int> counts(getOnDoorPath.size(), 0);
    for (const Seats* list : {&emptySeatPositions, &forbiddenSeatPositions})
        for (const auto& s : *list)
            if (s && s->getOnDoorIndex >= 0 && s->getOnDoorIndex < static_cast<int>(counts.size()))
                ++counts[static_cast<std::size_t>(s->getOnDoorIndex)];
    return counts;
}

Seats BusSeatManager::GetWalkOnSeatPositionList(std::vector<engine::Ref<DancePeople>>& people) {
    std::erase_if(people, [](const auto& p) { return !p; });
    limit = CaculateDoorIndexEmmptySeatCount();
    const int doors = static_cast<int>(limit.size());
    if (doors == 0) return {};
    doorIndexCountList.assign(static_cast<std::size_t>(doors), 0);
    stillNeed.assign(static_cast<std::size_t>(doors), 0);
    resolveDoorIndex.clear();
    // The door number indexes the count arrays below, so it is forced into range first.
    for (auto& p : people) p->doorIndex = std::clamp(p->doorIndex, 0, doors - 1);
    auto byDoor = [this](const auto& a, const auto& b) { return PeopleDoorIndexLess(*a, *b); };
    std::stable_sort(people.begin(), people.end(), byDoor);

    // First pass: each door takes its own passengers up to its limit, and the surplus goes to
    // stillNeed. With limits 2 and 5, and 4 and 1 passengers, the counts become 2 and 1 with 2
    // still in need at door 0.
    for (auto& p : people) {
        const auto d = static_cast<std::size_t>(p->doorIndex);
        if (doorIndexCountList[d] < limit[d]) ++doorIndexCountList[d];
        else ++stillNeed[d];
    }
    // Second pass: the surplus goes to the first doors with room, scanning from door 0. In the
    // example door 1 rises from 1 to 3 and nothing is left over. Had its limit been 2, it would
    // stop at 2 and leave 1 in need.
    for (int i = 0; i < doors; ++i) {
        auto& need = stillNeed[static_cast<std::size_t>(i)];
        for (int j = 0; j < doors && need != 0; ++j) {
            auto& count = doorIndexCountList[static_cast<std::size_t>(j)];
            const int cap = limit[static_cast<std::size_t>(j)];
            if (count >= cap) continue;
            count += need;
            if (count <= cap) {
                need = 0;
            } else {
                need = count - cap;
                count = cap;
            }
        }
    }
    // The counts are spelled out as one door number per passenger, 0 0 1 1 1 in the example, and
    // laid over the sorted people. The last ones of a crowded door are therefore those who move;
    // anyone beyond the list keeps the old door.
    for (int i = 0; i < doors; ++i)
        for (int k = 0; k < doorIndexCountList[static_cast<std::size_t>(i)]; ++k) resolveDoorIndex.push_back(i);
    for (std::size_t k = 0; k < people.size() && k < resolveDoorIndex.size(); ++k)
        people[k]->doorIndex = resolveDoorIndex[k];
    // Sorted again because moved passengers must take their place by z among those of their new
    // door. The seats below are collected in the same door order, and the two lists are paired by
    // index.
    std::stable_sort(people.begin(), people.end(), byDoor);

    Seats seats;
    for (int i = 0; i < doors; ++i) {
        const int n = doorIndexCountList[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        Seats part = GetSeatPositionList(true, n, i);
        seats.insert(seats.end(), part.begin(), part.end());
    }
    // The door is read back from the seat because a door short of open seats may have been served
    // from a later one.
    for (std::size_t k = 0; k < people.size() && k < seats.size(); ++k) people[k]->doorIndex = seats[k]->getOnDoorIndex;
    if (seats.size() < people.size())
        engine::log_warning("The bus has " + std::to_string(seats.size()) + " seats for " +
                                std::to_string(people.size()) + " boarders; the others stand",
                            this);
    return seats;
}

// Starts by reopening everything, so repeated calls do not add up. The seats kept are rounded
// down: 10 seats at 0.25 give 7.5, so 7 stay free and 3 close. The path lengths must already be
// known, so CaculateSeatInfo has to run before this.
void BusSeatManager::ForbiddenSeatsWithPercentValue() {
    for (auto& s : forbiddenSeatPositions) emptySeatPositions.push_back(s);
    forbiddenSeatPositions.clear();
    DropDead(emptySeatPositions);
    Seats all = emptySeatPositions;
    const int n = static_cast<int>(all.size());
    const int keep = static_cast<int>(n * std::clamp(1.0f - forbiddenSeatPercentValue, 0.0f, 1.0f));
    engine::log_info("ForbiddenLastSeats : " + engine::text::to_text(forbiddenSeatPercentValue) + " --> total Count " +
                     std::to_string(n) + " --> forbiddenIndex :" + std::to_string(keep));
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a->getOnPathLength() + a->getOffPathLength() < b->getOnPathLength() + b->getOffPathLength();
    });
    for (std::size_t i = static_cast<std::size_t>(keep); i < all.size(); ++i)
        MoveSeat(all[i].get(), emptySeatPositions, forbiddenSeatPositions);
}

void BusSeatManager::ForbiddenLastSeats(float valuePercent) {
    forbiddenSeatPercentValue = valuePercent;
    ForbiddenSeatsWithPercentValue();
}

int BusSeatManager::GetDoorIndex(bool getInFlag, const engine::Transform* point) const {
    return BusRoadInfo::GetDoorIndex(getInFlag ? getOnDoorPath : getOffDoorPath, point);
}

// Moves a fixed share of the remaining distance each frame: at speed 3 and a 0.02 s frame, 6
// percent. The clamp to 1 keeps a long frame from overshooting. Walking passengers are left alone,
// since DancePeople::update moves them. An alighter's seat leaves the occupied list when it is
// handed out, so this no longer pulls the passenger back after the walk.
void BusSeatManager::update() {
    const float dt = engine::Time::delta_time();
    for (const auto& seat : usedSeatPositions) {
        if (!seat || !seat->people) continue;
        DancePeople* p = seat->people.get();
        if (p->walkingState != DancePeople::WalkingState::None) continue;
        const bool inside = roadInfo ? roadInfo->InBusSpace(*p) : p->preWalkingState == DancePeople::WalkingState::GetOn;
        engine::Transform* target = inside && seat->seatedStatePotiion ? seat->seatedStatePotiion.get() : seat->transform();
        engine::Transform* t = p->transform();
        const float kp = std::clamp(seatedStatePositionlerpSpeed * dt, 0.0f, 1.0f);
        const float kr = std::clamp(seatedStateRotationlerpSpeed * dt, 0.0f, 1.0f);
        t->set_position_and_rotation(t->position() + (target->position() - t->position()) * kp,
                                     engine::math::slerp(t->rotation(), target->rotation(), kr));
    }
}

// Forgets which seats were occupied or closed: every seat found starts as free.
void BusSeatManager::GetSeatPositionArray() {
    emptySeatPositions.clear();
    usedSeatPositions.clear();
    forbiddenSeatPositions.clear();
    for (BusSeatPosition* seat : game_object()->get_components_in_children<BusSeatPosition>(true))
        emptySeatPositions.emplace_back(seat);
}

int BusSeatManager::GetWalkPathIndex(const std::vector<PathInfo>& paths, const engine::Transform* point) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (const auto& p : paths[i].pathPoints)
            if (p && p.get() == point) return static_cast<int>(i);
    return -1;
}

// Numbers the points through all boarding aisles in a row, from 0: after an aisle of 4 points, the
// second point of the next one is row 5. If a point occurs more than once, its last place counts;
// -1 means it is on no aisle.
int BusSeatManager::GetRowIndex(const engine::Transform* point) const {
    int index = -1, at = 0;
    for (const PathInfo& path : walkOnPath)
        for (const auto& p : path.pathPoints) {
            if (p && p.get() == point) index = at;
            ++at;
        }
    return index;
}

// Boarding runs along the door path, the aisle up to and including the seat's aisle point, then
// the seat itself. Alighting starts at the aisle point and ends with the door path, without the
// seat. A part whose index is out of range is left out.
Points BusSeatManager::GetSeatPath(BusSeatPosition& seat, bool getOnFlag) const {
    Points path;
    auto at = [](const std::vector<PathInfo>& list, int i) -> const PathInfo* {
        return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
    };
    if (getOnFlag) {
        if (const PathInfo* door = at(getOnDoorPath, seat.getOnDoorIndex))
            path.insert(path.end(), door->pathPoints.begin(), door->pathPoints.end());
        if (const PathInfo* aisle = at(walkOnPath, seat.getOnPathIndex))
            for (const auto& p : aisle->pathPoints) {
                path.push_back(p);
                if (p.get() == seat.targetWalkPoint.get()) break;
            }
        path.emplace_back(seat.transform());
    } else {
        if (const PathInfo* aisle = at(walkOffPath, seat.getOffPathIndex)) {
            bool from = false;
            for (const auto& p : aisle->pathPoints) {
                if (p.get() == seat.targetWalkPoint.get()) from = true;
                if (from) path.push_back(p);
            }
        }
        if (const PathInfo* door = at(getOffDoorPath, seat.getOffDoorIndex))
            path.insert(path.end(), door->pathPoints.begin(), door->pathPoints.end());
    }
    return path;
}

// Only seats in the free list are worked out; occupied and closed ones keep their earlier values.
// The paths are filtered first because row numbers count places in walkOnPath.
void BusSeatManager::CaculateSeatInfo() {
    for (auto* list : {&getOnDoorPath, &getOffDoorPath, &walkOnPath, &walkOffPath})
        for (PathInfo& path : *list) path.pathPoints = passengers::LivePoints(path.pathPoints);
    DropDead(emptySeatPositions);
    DropDead(usedSeatPositions);
    int sibling = 0;
    for (auto& ref : emptySeatPositions) {
        BusSeatPosition& seat = *ref;
        seat.targetWalkPoint = seat.transform()->parent();
        const engine::Transform* aisle = seat.targetWalkPoint.get();
        seat.getOnPathIndex = GetWalkPathIndex(walkOnPath, aisle);
        const PathInfo* on = seat.getOnPathIndex >= 0 ? &walkOnPath[static_cast<std::size_t>(seat.getOnPathIndex)] : nullptr;
        // A boarding aisle belongs to the door nearest its first point, an alighting aisle to the
        // door nearest its last. A seat on no aisle falls back to door 0.
        seat.getOnDoorIndex = on && !on->pathPoints.empty() ? BusRoadInfo::GetDoorIndex(getOnDoorPath, on->pathPoints.front().get()) : 0;
        seat.getOffPathIndex = GetWalkPathIndex(walkOffPath, aisle);
        const PathInfo* off = seat.getOffPathIndex >= 0 ? &walkOffPath[static_cast<std::size_t>(seat.getOffPathIndex)] : nullptr;
        seat.getOffDoorIndex = off && !off->pathPoints.empty() ? BusRoadInfo::GetDoorIndex(getOffDoorPath, off->pathPoints.back().get()) : 0;
        seat.rowIndex = GetRowIndex(aisle);
        sibling = seat.transform()->get_sibling_index();
        seat.game_object()->set_name("Seat " + std::to_string(seat.rowIndex) + "_" + std::to_string(sibling));
        // GetSeatPath reads the door and aisle indexes, so they must be set by now. SetSeatPath
        // also stores the lengths.
        seat.SetSeatPath(GetSeatPath(seat, false), false);
        seat.SetSeatPath(GetSeatPath(seat, true), true);
        seat.GetSeatedStatePosition();
    }
}

// One index must mean the same door in all these lists, here and in roadInfo, so they are turned
// round together. With two doors, door 0 becomes door 1. The points inside each path keep their
// direction, but rows and seat doors change and are worked out again.
void BusSeatManager::ReverseDoorIndex() {
    for (auto* list : {&getOnDoorPath, &getOffDoorPath, &walkOnPath, &walkOffPath}) std::reverse(list->begin(), list->end());
    if (roadInfo) {
        std::reverse(roadInfo->getInPathList.begin(), roadInfo->getInPathList.end());
        std::reverse(roadInfo->getInInverseInitPathList.begin(), roadInfo->getInInverseInitPathList.end());
        std::reverse(roadInfo->inDoorPositionList.begin(), roadInfo->inDoorPositionList.end());
        std::reverse(roadInfo->getOffPathList.begin(), roadInfo->getOffPathList.end());
        std::reverse(roadInfo->getOffInverseInitPathList.begin(), roadInfo->getOffInverseInitPathList.end());
        std::reverse(roadInfo->outDoorPositionList.begin(), roadInfo->outDoorPositionList.end());
    }
    CaculateSeatInfo();
}
