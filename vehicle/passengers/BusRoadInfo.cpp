/*
 * Runs the exchange of passengers at a stop and keeps the list of people aboard. StartWalk with a
 * node stores the stop, and ShowOPenDoor holds the car and offers the door button, which leads to
 * the StartWalk without arguments. That one plans the routes, first off and then on, and raises
 * checkFinishActionFlag. While the flag is up, update counts people crossing the door line and
 * offers the close button once CheckFinishState agrees. That button leads to FinishWalk, which
 * drops the flag, releases the car and completes the stop.
 */
#include "vehicle/passengers/BusRoadInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/tween/Tween.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "missions/tasks/InGameMission.h"
#include "ui/tween/UITween.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/passengers/BusSeatPosition.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "vehicle/passengers/PeoplePositions.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"
#include "vehicle/passengers/SoundsStmosphere.h"

ENGINE_CLASS(BusRoadInfo, engine::Behaviour, "BusRoadInfo") {
    c.field("doorGetOnGetOffMinInterval", &BusRoadInfo::doorGetOnGetOffMinInterval);
    c.field("minInterval", &BusRoadInfo::minInterval);
    c.field("maxInterval", &BusRoadInfo::maxInterval);
    c.field("inverseSkipCount", &BusRoadInfo::inverseSkipCount);
    c.field("totalGetOnCount", &BusRoadInfo::totalGetOnCount);
    c.field("totalGetOffCount", &BusRoadInfo::totalGetOffCount);
    c.field("requireAllFinsishWalk", &BusRoadInfo::requireAllFinsishWalk);
    c.field("checkFinishActionFlag", &BusRoadInfo::checkFinishActionFlag);
    c.field("maxAnimationLength", &BusRoadInfo::maxAnimationLength);
    c.method("InitLevel", &BusRoadInfo::InitLevel);
    c.method("FinishWalk", &BusRoadInfo::FinishWalk);
    c.method("SkipWalk", &BusRoadInfo::SkipWalk);
    c.method("PlayVechileHit", &BusRoadInfo::PlayVechileHit);
}

using engine::Vector3;
using People = BusRoadInfo::People;
using Points = BusRoadInfo::Points;
using WS = DancePeople::WalkingState;

namespace {
// The cast cuts towards zero instead of rounding: 1.239 becomes 123 and then 1.23.
float Hundredths(float v) { return static_cast<float>(static_cast<int>(v * 100)) / 100.0f; }
// References to destroyed passengers test false. Loops that dereference entries without a check
// rely on this having run first.
void DropDead(People& list) {
    std::erase_if(list, [](const engine::Ref<DancePeople>& p) { return !p; });
}
bool Contains(const std::vector<const engine::Object*>& list, const engine::Object* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}
// An index outside the list gives null, so a doorIndex of -1 simply means there is no door path.
const PathInfo* DoorAt(const std::vector<PathInfo>& doors, int i) {
    return i >= 0 && i < static_cast<int>(doors.size()) ? &doors[static_cast<std::size_t>(i)] : nullptr;
}
engine::Transform* PointAt(const Points& points, int i) {
    return i >= 0 && i < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(i)].get() : nullptr;
}
} // namespace

std::string BusRoadInfo::PeopleInfoStr() const {
    // Those who got off come first: 3 off and 12 on read "3/12".
    return std::to_string(totalGetOffCount) + "/" + std::to_string(totalGetOnCount);
}

float BusRoadInfo::GetFormatFloat(float v) { return Hundredths(v); }

int BusRoadInfo::PassagerNumber() const {
    return static_cast<int>(std::count_if(currentPeoplelist.begin(), currentPeoplelist.end(),
                                          [](const auto& p) { return static_cast<bool>(p); }));
}

void BusRoadInfo::start() { InitLevel(); }

// Fills the bus before the first stop. Passengers are made from random templates, posed at a door,
// then moved to a seat where one is available.
void BusRoadInfo::InitLevel() {
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    std::shared_ptr<LevelDataData> row = Main::Sington()->GetNowLevelData(user->nowlevel());
    // Levels up to forbiddenSkipLevelCount get the seat restriction, applied ahead of the seat
    // request further down.
    if (seatManager && user->nowlevel() <= user->forbiddenSkipLevelCount()) {
        seatManager->forbiddenSeatPercentValue = 0.5f;
        seatManager->ForbiddenSeatsWithPercentValue();
    }
    ModeInfo* mode = ModeInfo::GetSington();
    // Free mode takes the number from the user data, other modes from the level row; a missing row
    // counts as 0 and leaves the bus empty.
    const int n = mode && mode->IsInFreeMode() ? user->freeModeInitPeopleCount() : (row ? row->initPeopleCount() : 0);
    if (n <= 0) return;
    PeopleTemplateLoader* loader = PeopleTemplateLoader::GetSington();
    std::vector<const PathInfo*> doors;
    // Only doors with a live point are kept, because the last live point of the path is used as a
    // pose below.
    for (const PathInfo& path : getInPathList)
        if (!passengers::LivePoints(path.pathPoints).empty()) doors.push_back(&path);
    People made;
    for (int i = 0; i < n && loader; ++i) {
        engine::GameObject* templ = loader->RandomDancePeopleTemplate();
        if (!templ) break;
        engine::GameObject* copy = engine::instantiate(*templ);
        auto* p = copy->get_component<DancePeople>();
        if (!p) {
            // A bad template costs one passenger but does not stop the loop: 10 wanted with one
            // bad pick leaves 9. A missing template ends the loop instead.
            engine::log_error("Passenger template " + templ->name() + " has no DancePeople", this);
            engine::destroy(copy);
            continue;
        }
        const int d = passengers::UniformPick(static_cast<int>(doors.size()));
        if (d >= 0) {
            engine::Transform* last = passengers::LivePoints(doors[static_cast<std::size_t>(d)]->pathPoints).back().get();
            copy->transform()->set_position_and_rotation(p->GetGroundPosition(last->position()), last->rotation());
        }
        // This pair of states is what InBusSpace reads as standing inside, so the passenger counts
        // as aboard without ever walking.
        p->preWalkingState = WS::GetOn;
        p->walkingState = WS::None;
        made.emplace_back(p);
    }
    SetStudentParent(made, true);
    if (seatManager) {
        auto seats = seatManager->GetSeatPositionList(true, static_cast<int>(made.size()), -1);
        // With fewer seats than passengers the rest keep their door pose: 10 people and 7 seats
        // leave the last 3 there.
        for (std::size_t i = 0; i < seats.size() && i < made.size(); ++i) {
            seats[i]->people = made[i];
            engine::Transform* pose = seats[i]->seatedStatePotiion ? seats[i]->seatedStatePotiion.get() : seats[i]->transform();
            made[i]->transform()->set_position_and_rotation(pose->position(), pose->rotation());
            made[i]->PlaySeated(0);
        }
    }
    for (auto& p : made) currentPeoplelist.push_back(p);
    // The initial passengers are part of the boarded total, so the count shown does not start at
    // zero.
    totalGetOnCount += static_cast<int>(made.size());
}

void BusRoadInfo::StartWalk(GetOnBusNode* node) {
    if (!node) return;
    // The refused node is not stored, so it has to be handed over again once the current walk is
    // finished.
    if (checkFinishActionFlag) {
        engine::log_warning("A stop was handed to the bus while passengers are walking; it waits", this);
        return;
    }
    // A combined stop can arrive as a plain GetOnBusNode. Looking up the component sorts it into
    // its own reference, so only one of the three is set at a time.
    GetOnAndOffBusNode* both = node->get_component<GetOnAndOffBusNode>();
    getOnAndOffMission = both;
    getOnMission = both ? nullptr : node;
    getOffMission = nullptr;
    currentBusMission = node;
    ShowOPenDoor();
}

void BusRoadInfo::StartWalk(GetOffBusNode* node) {
    if (!node) return;
    if (checkFinishActionFlag) {
        engine::log_warning("A stop was handed to the bus while passengers are walking; it waits", this);
        return;
    }
    // The other two references must be cleared, since StopNode returns the first one it finds set.
    getOnMission = nullptr;
    getOffMission = node;
    getOnAndOffMission = nullptr;
    currentBusMission = node;
    ShowOPenDoor();
}

void BusRoadInfo::ShowOPenDoor() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule) rule->ChangeGetOnBusCamera();
    engine::tween::delayed_call(0.5f, [] { UITween::ShowTween("OpenBusStop"); }, true).set_target(this);
    // Without a game rule there is no door button, and the walk is not started from here.
    if (!rule) return;
    rule->set_CarControl(false);
    rule->decreaseTime = false;
    // The button may be pressed after this object is gone; the reference then tests false and the
    // callback does nothing.
    engine::Ref<BusRoadInfo> self(this);
    rule->ToggleOpenDoor(true, [self] {
        if (self) self->StartWalk();
    });
    if (MissionNode* node = StopNode()) engine::report_event("stop " + node->nodeName + " doors can open");
}

MissionNode* BusRoadInfo::StopNode() const {
    if (getOnMission) return getOnMission.get();
    if (getOffMission) return getOffMission.get();
    if (getOnAndOffMission) return getOnAndOffMission.get();
    return nullptr;
}

// Plans the whole exchange in one go. The walkers are switched on only after their paths, delays
// and speed scale are set.
void BusRoadInfo::StartWalk() {
    if (checkFinishActionFlag) return;
    currentMissionGetOnList.clear();
    getOnSeatPositionList.clear();
    currentMissionGetOffList.clear();
    getOffSeatPositionList.clear();
    countedOn_.clear();
    countedOff_.clear();
    // Allows one new "doors can close" report for this stop.
    closeReported_ = false;
    checkFinishActionFlag = true;
    engine::tween::delayed_call(1.0f, [] {
        if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ToggleSkipButton(true);
    }, true).set_id("ToggleSkipButton").set_target(this);

    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!requireAllFinsishWalk && rule) {
        if (!requireAllFinishWallMission) {
            // Picks the last stop of the level by comparing the sibling index of each list's final
            // entry: indices 4, 7 and 6 choose the one at 7. The result is kept for later stops.
            auto consider = [&](MissionNode* last) {
                if (!last) return;
                if (!requireAllFinishWallMission ||
                    last->transform()->get_sibling_index() > requireAllFinishWallMission->transform()->get_sibling_index())
                    requireAllFinishWallMission = last;
            };
            if (!rule->getOnMissionList.empty()) consider(rule->getOnMissionList.back().get());
            if (!rule->getOffMissionList.empty()) consider(rule->getOffMissionList.back().get());
            if (!rule->getOnAndOffMissionList.empty()) consider(rule->getOnAndOffMissionList.back().get());
        }
        // At the last stop walkers must come to rest before the doors can close; elsewhere
        // crossing the door line is mostly enough.
        if (requireAllFinishWallMission && requireAllFinishWallMission.get() == StopNode()) requireAllFinsishWalk = true;
    }

    UITween::ShowTween("OpenBusDoor");
    if (SoundsStmosphere* ambience = SoundsStmosphere::Instance.get()) ambience->OpenBusDoor();

    // Getting off is planned before getting on: it empties the seats that boarders may be given,
    // and the boarders' door waits are taken from its times.
    StartWalkOff();
    ClampAnimationLenght(currentMissionGetOffList);
    sortedWalkOffTimeList.clear();
    for (auto& p : currentMissionGetOffList) {
        sortedWalkOffTimeList.push_back(GetTimeInfo(*p));
        p->game_object()->set_active(true);
    }
    StartWalkOn();
    ClampAnimationLenght(currentMissionGetOnList);
    sortedWalkOnTimeList.clear();
    for (auto& p : currentMissionGetOnList) {
        // Recorded before the door wait below is added, so the stored delays do not contain it.
        // The speed scale set just above ignores that wait as well.
        sortedWalkOnTimeList.push_back(GetTimeInfo(*p));
        p->game_object()->set_active(true);
    }

    // Makes boarders wait for those getting off. The waits are indexed by getOffPathList but read
    // with a getInPathList index, so both lists must name the doors in the same order.
    if (doorGetOnGetOffLimit != DoorGetOnGetOffLimit::ActionInSameTime) {
        std::vector<float> waits = GetDoorDelayTimeList(getOffPathList, currentMissionGetOffList);
        // Each door gets the longest wait of all. Waits of 6 and 0 become 6 and 6, and an interval
        // of 1 then makes them 7 and 7; without this mode they would be 7 and 0.
        if (doorGetOnGetOffLimit == DoorGetOnGetOffLimit::RequireGetOffAllTheDoor && !waits.empty()) {
            const float most = *std::max_element(waits.begin(), waits.end());
            std::fill(waits.begin(), waits.end(), most);
        }
        // A door nobody leaves by has a wait of 0 and gets no extra interval, so boarding there
        // starts without one.
        for (float& w : waits)
            if (w > 0) w += doorGetOnGetOffMinInterval;
        for (auto& p : currentMissionGetOnList)
            if (p->doorIndex >= 0 && p->doorIndex < static_cast<int>(waits.size()))
                p->delayTime += waits[static_cast<std::size_t>(p->doorIndex)];
    }
}

void BusRoadInfo::StartWalkOff() {
    currentMissionGetOffList.clear();
    getOffSeatPositionList.clear();
    int count = 0;
    PeoplePositions* positions = nullptr;
    if (getOffMission) {
        count = getOffMission->peopleNumber;
        positions = getOffMission->peoplePositions.get();
    } else if (getOnAndOffMission) {
        count = getOnAndOffMission->getOffPeopleNumber;
        positions = getOnAndOffMission->peoplePositions.get();
    }
    if (count <= 0) return;
    // Dead entries are dropped before the count is capped, so a stop asking for 8 with 5 live
    // passengers aboard gets 5.
    DropDead(currentPeoplelist);
    if (count > static_cast<int>(currentPeoplelist.size())) count = static_cast<int>(currentPeoplelist.size());
    if (count <= 0) return;

    if (seatManager) getOffSeatPositionList = seatManager->GetSeatPositionList(false, count, -1);
    const bool seated = !getOffSeatPositionList.empty();
    // Without occupied seats to go by, the passengers are drawn at random and each takes the
    // nearest exit. RandomGetOffPeople already removes them from the list of people aboard.
    if (!seated) {
        currentMissionGetOffList = RandomGetOffPeople(count);
        for (auto& p : currentMissionGetOffList) p->doorIndex = GetDoorIndex(getOffPathList, p->transform());
    } else {
        // Here the seat decides who leaves and by which door, and the passenger has to be taken
        // out of currentPeoplelist by hand.
        for (auto& seat : getOffSeatPositionList) {
            DancePeople* p = seat->people.get();
            if (!p) continue;
            currentMissionGetOffList.emplace_back(p);
            std::erase_if(currentPeoplelist, [&](const auto& q) { return q.get() == p; });
            p->doorIndex = seat->getOffDoorIndex;
        }
    }
    // First pass: reserves a place at the stop and sets the route from the door outwards. Its walk
    // time serves as the sort key below.
    for (auto& p : currentMissionGetOffList) {
        Points outside = GetPath(false, *p, positions);
        p->walktime = p->CaculateWalkTime(outside, nullptr);
        p->WalkToTarget(outside, WS::GetOff, 100, -1);
    }
    People order = currentMissionGetOffList;
    SortStudentOrder(order, getOffPathSortOrder);
    // Second pass for seated passengers: puts the way from the seat to the door in front of an
    // outside route. The outside routes are dealt out in sorted order to passengers in seat order,
    // so a passenger may receive a route that was reserved for another.
    if (seated) {
        std::vector<Points> outsides;
        for (auto& p : order) outsides.push_back(p->walkPoints);
        std::size_t k = 0;
        for (auto& seat : getOffSeatPositionList) {
            // Seats without a passenger were also skipped when the list was built, so k stays in
            // step with it.
            if (!seat->people) continue;
            DancePeople* p = currentMissionGetOffList[k].get();
            Points path = seat->getOffPath;
            // Frees the seat now, before StartWalkOn asks for seats.
            seat->people = nullptr;
            // Measured before the outside part is appended, so for seated passengers walktime
            // covers only the way to the door. The delays and door waits build on that.
            p->walktime = p->CaculateWalkTime(path, nullptr);
            path.insert(path.end(), outsides[k].begin(), outsides[k].end());
            p->WalkToTarget(path, WS::GetOff, 100, -1);
            ++k;
        }
        SortStudentOrder(currentMissionGetOffList, seatManager->getOffPathSortOrder);
    } else {
        currentMissionGetOffList = order;
    }
    // Needs the list already sorted, as each delay follows from the entry before it.
    CaculateWalkDelayTime(currentMissionGetOffList);
    People copy = currentMissionGetOffList;
    if (getOffMission) getOffMission->getOutList = copy;
    else if (getOnAndOffMission) getOnAndOffMission->getOutList = copy;
    SetStudentParent(currentMissionGetOffList, false);
}

void BusRoadInfo::StartWalkOn() {
    currentMissionGetOnList.clear();
    getOnSeatPositionList.clear();
    GetOnBusNode* node = getOnMission ? getOnMission.get() : static_cast<GetOnBusNode*>(getOnAndOffMission.get());
    // waitPeopleCount only decides whether anyone boards; the walkers themselves are the live
    // entries of getInList.
    if (node && node->waitPeopleCount > 0) {
        PeoplePositions* positions = node->peoplePositions.get();
        for (auto& p : node->getInList)
            if (p) currentMissionGetOnList.push_back(p);
        // Where no door has a live path the lookup gives -1, and door 0 is used instead.
        for (auto& p : currentMissionGetOnList) p->doorIndex = std::max(0, GetDoorIndex(getInPathList, p->transform()));
        if (seatManager) getOnSeatPositionList = seatManager->GetWalkOnSeatPositionList(currentMissionGetOnList);
        // Boarders join the list of people aboard before they have taken a step, whereas
        // totalGetOnCount waits until they cross the door.
        for (auto& p : currentMissionGetOnList) currentPeoplelist.push_back(p);
        for (auto& p : currentMissionGetOnList) {
            Points path;
            int skip = -1;
            // Someone standing on the left of the bus first follows the detour of their door, then
            // the normal door path.
            if (CheckLeftOfBus(p->transform()->position())) {
                if (const PathInfo* detour = DoorAt(getInInverseInitPathList, p->doorIndex)) path = detour->pathPoints;
                skip = inverseSkipCount;
            }
            Points door = GetPath(true, *p, positions);
            path.insert(path.end(), door.begin(), door.end());
            // Covers the way up to the end of the door path; the seat path is added later and does
            // not change it.
            p->walktime = p->CaculateWalkTime(path, p->transform());
            p->WalkToTarget(path, WS::GetOn, 100, skip);
        }
        SortStudentOrder(currentMissionGetOnList, getOnPathSortOrder);
        // Seats are matched only after sorting, so the first in the queue gets the first seat of
        // the list. Passengers beyond the last seat stop at the end of the door path.
        for (std::size_t k = 0; k < currentMissionGetOnList.size(); ++k) {
            DancePeople* p = currentMissionGetOnList[k].get();
            const int skip = CheckLeftOfBus(p->transform()->position()) ? inverseSkipCount : -1;
            Points path = p->walkPoints;
            if (seatManager && k < getOnSeatPositionList.size()) {
                BusSeatPosition* seat = getOnSeatPositionList[k].get();
                path.insert(path.end(), seat->getOnPath.begin(), seat->getOnPath.end());
                seat->people = p;
            }
            p->WalkToTarget(path, WS::GetOn, 100, skip);
        }
        CaculateWalkDelayTime(currentMissionGetOnList);
    }
    // Boarders are attached to the bus side while they are still walking outside.
    SetStudentParent(currentMissionGetOnList, true);
}

void BusRoadInfo::update() {
    if (!checkFinishActionFlag) return;
    // A passenger destroyed on the way drops out here, so it cannot hold up the stop. With both
    // lists empty, as at a stop nobody uses, the doors can close at once.
    DropDead(currentMissionGetOnList);
    DropDead(currentMissionGetOffList);
    if (currentMissionGetOnList.empty() && currentMissionGetOffList.empty()) {
        ShowClloseDoor();
        return;
    }
    for (auto& p : currentMissionGetOnList) {
        // InBusSpace overwrites inBusSpace, so the old value is read first. Going from outside to
        // inside counts one boarding, and countedOn_ stops a passenger wavering at the threshold
        // from being counted twice.
        const bool was = p->inBusSpace;
        if (!was && InBusSpace(*p) && !Contains(countedOn_, p.get())) {
            countedOn_.push_back(p.get());
            ++totalGetOnCount;
        }
        if (was) InBusSpace(*p);
    }
    // The mirror case: going from inside to outside counts. A walker whose flag starts out false
    // has it refreshed by the last line, so it must be seen inside once before it can count.
    for (auto& p : currentMissionGetOffList) {
        const bool was = p->inBusSpace;
        if (was && !InBusSpace(*p) && !Contains(countedOff_, p.get())) {
            countedOff_.push_back(p.get());
            ++totalGetOffCount;
        }
        if (!was) InBusSpace(*p);
    }
    // An empty list is accepted before the check, because CheckFinishState may demand at least one
    // finished boarder and would then never pass.
    if ((currentMissionGetOnList.empty() || CheckFinishState(currentMissionGetOnList, true)) &&
        (currentMissionGetOffList.empty() || CheckFinishState(currentMissionGetOffList, false)))
        ShowClloseDoor();
}

void BusRoadInfo::ShowClloseDoor() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!rule) return;
    rule->ToggleSkipButton(false);
    engine::Ref<BusRoadInfo> self(this);
    rule->ToggleCloseButton(true, [self] {
        if (self) self->FinishWalk();
    });
    // update comes here every frame until FinishWalk runs, so this flag keeps the report to one
    // per stop.
    if (!closeReported_) {
        closeReported_ = true;
        MissionNode* node = StopNode();
        engine::report_event("stop " + (node ? node->nodeName : std::string("?")) + " doors can close passengers " +
                             PeopleInfoStr());
    }
}

void BusRoadInfo::FinishWalk() {
    if (!checkFinishActionFlag) return;
    // Lowered first, so a second press of the close button finds nothing to do.
    checkFinishActionFlag = false;
    UITween::HideTween("OpenBusDoor");
    UITween::HideTween("OpenBusStop");
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // Undoes what ShowOPenDoor did to the car and the countdown.
    if (rule) {
        rule->set_CarControl(true);
        rule->decreaseTime = true;
        rule->ResetCamera();
    }
    if (SoundsStmosphere* ambience = SoundsStmosphere::Instance.get()) ambience->CloseBusDoor();
    // The stop leaves the mission targets before it is completed. Both steps need StopNode, so the
    // three references are cleared only afterwards.
    if (MissionNode* node = StopNode()) {
        if (rule && rule->ingameMission) {
            auto& targets = rule->ingameMission->mainTarget;
            std::erase_if(targets, [&](const auto& t) { return t.refers_to(node->game_object()); });
        }
        node->MissionComplete();
    }
    getOnMission = nullptr;
    getOffMission = nullptr;
    getOnAndOffMission = nullptr;
}

// Only tells the walkers to skip ahead. Counting and offering the close button remain with update.
void BusRoadInfo::SkipWalk() {
    if (!checkFinishActionFlag) return;
    for (People* list : {&currentMissionGetOnList, &currentMissionGetOffList})
        for (auto& p : *list)
            if (p && p->walkingState != WS::None) p->SkipWalk();
}

void BusRoadInfo::PlayVechileHit() {
    // Hits are ignored while a stop is in progress, and on a bus without a seat manager.
    if (checkFinishActionFlag || !seatManager) return;
    DropDead(currentPeoplelist);
    if (currentPeoplelist.empty()) return;
    engine::AudioManager::play_sound("PeopleScream");
    for (auto& p : currentPeoplelist) p->PlayVechileHit(0);
}

bool BusRoadInfo::InBusSpace(DancePeople& p) {
    // Stays false when the door has no point. Otherwise the two directions compare opposite ways:
    // with a threshold of 0.5 an offset of 2 means still inside for someone getting off, but still
    // outside for someone getting on.
    bool inside = false;
    switch (p.walkingState) {
    case WS::GetOff:
        if (engine::Transform* out = PointAt(outDoorPositionList, p.doorIndex)) inside = p.GetDistanceOffset(out) >= p.thresholdValue;
        break;
    case WS::GetOn:
        if (engine::Transform* in = PointAt(inDoorPositionList, p.doorIndex)) inside = p.GetDistanceOffset(in) <= p.thresholdValue;
        break;
    // Someone at rest is judged by the last walk: having got on means inside.
    case WS::None: inside = p.preWalkingState == WS::GetOn; break;
    case WS::WalkForward: inside = false; break;
    }
    p.inBusSpace = inside;
    return inside;
}

// Finds the door whose first live point is nearest on the ground plane. Doors without live points
// are passed over but keep their index, a tie goes to the lower index, and -1 means there is no
// target or no usable door.
int BusRoadInfo::GetDoorIndex(const std::vector<PathInfo>& doors, const engine::Transform* target) {
    if (!target) return -1;
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const auto live = passengers::LivePoints(doors[i].pathPoints);
        if (live.empty()) continue;
        const float d = passengers::XZDistance(live.front()->position(), target->position());
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int BusRoadInfo::GetDoorIndex(bool getIn, const engine::Transform* target) const {
    return GetDoorIndex(getIn ? getInPathList : getOffPathList, target);
}

bool BusRoadInfo::CheckLeftOfBus(const Vector3& point) const { return transform()->inverse_transform_point(point).x < 0; }

// Boarders get just the door path. Those leaving get the door path, a detour if their place lies
// on the left, and the place itself, which this call also takes out of use for others.
Points BusRoadInfo::GetPath(bool getIn, DancePeople& p, PeoplePositions* positions) {
    Points path;
    if (getIn) {
        if (const PathInfo* door = DoorAt(getInPathList, p.doorIndex)) path = passengers::LivePoints(door->pathPoints);
        return path;
    }
    if (const PathInfo* door = DoorAt(getOffPathList, p.doorIndex)) path = passengers::LivePoints(door->pathPoints);
    if (!positions) return path;
    // Prefers free places that lie nearest to the passenger's own door, and falls back on a random
    // one if there are none.
    PeoplePositions::Points mine;
    for (const auto& stand : positions->emptyGetOffPosition)
        if (stand && GetDoorIndex(getOffPathList, stand.get()) == p.doorIndex) mine.push_back(stand);
    engine::Transform* stand = nullptr;
    if (!mine.empty()) {
        stand = mine[static_cast<std::size_t>(PeoplePositions::RandomEmptyIndex(mine))].get();
        PeoplePositions::UsePosiiton(stand, positions->emptyGetOffPosition, positions->usedGetOffPositionList);
    } else {
        stand = positions->RandomGetOffPosition();
    }
    if (!stand) {
        engine::log_warning("The stop has no free get-off position left; the passenger stays by the door", this);
        return path;
    }
    if (CheckLeftOfBus(stand->position()))
        if (const PathInfo* detour = DoorAt(getOffInverseInitPathList, p.doorIndex)) {
            const auto live = passengers::LivePoints(detour->pathPoints);
            path.insert(path.end(), live.begin(), live.end());
        }
    path.emplace_back(stand);
    return path;
}

// Groups by door in ascending order, then by walk time in the direction given by the sign of the
// enum value. Times are compared as whole hundredths, so 2.341 and 2.349 tie and the stable sort
// keeps their earlier order.
void BusRoadInfo::SortStudentOrder(People& list, PathSortOrder order) {
    const int sign = static_cast<int>(order);
    std::stable_sort(list.begin(), list.end(), [sign](const auto& a, const auto& b) {
        if (a->doorIndex != b->doorIndex) return a->doorIndex < b->doorIndex;
        return sign * (static_cast<int>(a->walktime * 100) - static_cast<int>(b->walktime * 100)) < 0;
    });
}

// Spaces arrivals at the same door. The list must be grouped by door, since a change of door
// restarts the chain at 0.01.
void BusRoadInfo::CaculateWalkDelayTime(People& list) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        DancePeople& cur = *list[i];
        if (i == 0 || list[i - 1]->doorIndex != cur.doorIndex) {
            cur.delayTime = 0.01f;
            continue;
        }
        const DancePeople& prev = *list[i - 1];
        // Aims to arrive minInterval after the one in front. With 5 s walk and 0.01 s delay ahead,
        // an own walk of 3 s and minInterval 0.5, the result is 2.51. A maxInterval of 1 would cap
        // it at 1.01.
        const float wanted = prev.walktime + prev.delayTime - cur.walktime + minInterval;
        // The inner max keeps the upper bound from falling below 0.01, which std::clamp requires.
        cur.delayTime = std::clamp(wanted, 0.01f, std::max(0.01f, prev.delayTime + maxInterval));
    }
    // Scaled in a separate loop, because each delay above is computed from the unscaled delay
    // before it.
    for (auto& p : list) p->delayTime *= p->SpeedScale();
}

// Speeds up the group so that its slowest member fits maxAnimationLength: 12 s against a limit of
// 8 gives 1.5, kept within animationLimitSpeedScale. A limit of zero or less gives the upper
// bound. Everyone gets the same scale.
void BusRoadInfo::ClampAnimationLenght(People& list) const {
    if (list.empty()) return;
    float longest = 0;
    for (auto& p : list) longest = std::max(longest, p->CaculateWalkTime(p->walkPoints, nullptr) + p->delayTime);
    const float scale = std::clamp(maxAnimationLength > 0 ? longest / maxAnimationLength : animationLimitSpeedScale.y,
                                   animationLimitSpeedScale.x, animationLimitSpeedScale.y);
    for (auto& p : list) p->set_SpeedScale(scale);
}

std::vector<float> BusRoadInfo::GetDoorDelayTimeList(const std::vector<PathInfo>& doors, const People& people) {
    std::vector<float> waits(doors.size(), 0.0f);
    for (const auto& p : people)
        if (p && p->doorIndex >= 0 && p->doorIndex < static_cast<int>(waits.size())) {
            float& w = waits[static_cast<std::size_t>(p->doorIndex)];
            // Keeps the latest finish per door: 4 s walk with 1 s delay and 3 s walk with 3 s
            // delay give 6.
            w = std::max(w, p->walktime + p->delayTime);
        }
    return waits;
}

std::array<float, 4> BusRoadInfo::GetTimeInfo(const DancePeople& p) {
    const float w = Hundredths(p.walktime);
    const float d = Hundredths(p.delayTime);
    return {static_cast<float>(p.doorIndex), w, d, w + d};
}

People BusRoadInfo::RandomGetOffPeople(int count) {
    DropDead(currentPeoplelist);
    // A count of zero or less means everybody, just like one that is too large.
    if (count <= 0 || count > static_cast<int>(currentPeoplelist.size())) count = static_cast<int>(currentPeoplelist.size());
    People out;
    for (int i = 0; i < count; ++i) {
        const int k = passengers::UniformPick(static_cast<int>(currentPeoplelist.size()));
        out.push_back(currentPeoplelist[static_cast<std::size_t>(k)]);
        // Taking the pick out of the list prevents a second draw and also ends the passenger's
        // stay aboard.
        currentPeoplelist.erase(currentPeoplelist.begin() + k);
    }
    return out;
}

void BusRoadInfo::SetStudentParent(DancePeople& p, bool getOn) {
    if (getOn) {
        // The parent is looked up once and kept: the seat manager comes first, then the player's
        // car. With neither, the passenger keeps its parent.
        if (!vehiclePeopleParent) {
            if (seatManager) vehiclePeopleParent = seatManager->transform();
            else if (CarParkGameRule* rule = CarParkGameRule::single.get(); rule && rule->userCar)
                vehiclePeopleParent = rule->userCar->transform();
        }
        if (vehiclePeopleParent) p.transform()->set_parent(vehiclePeopleParent.get(), true);
        return;
    }
    if (PeopleTemplateLoader* loader = PeopleTemplateLoader::GetSington()) p.transform()->set_parent(loader->transform(), true);
    else p.transform()->set_parent(nullptr, true);
}

void BusRoadInfo::SetStudentParent(const People& list, bool getOn) {
    for (const auto& p : list)
        if (p) SetStudentParent(*p, getOn);
}

// Dereferences every entry, so dead ones must be dropped beforehand, as update does.
// inActionPeople ends up as the last passenger found unfinished.
bool BusRoadInfo::CheckFinishState(const People& list, bool getOn) {
    inActionPeople = nullptr;
    bool ok = true;
    int finished = 0;
    for (const auto& p : list) {
        if ((requireAllFinsishWalk && p->walkingState != WS::None) || p->inBusSpace != getOn) {
            ok = false;
            inActionPeople = p;
        }
        if (p->walkingState == WS::None) ++finished;
    }
    // At an ordinary stop boarders need not all be at rest: with three of them past the door line,
    // one that has stopped walking is enough.
    if (getOn && !requireAllFinsishWalk) return ok && finished >= 1;
    return ok;
}
