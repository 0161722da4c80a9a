#pragma once
// The bus's boarding component, on its contact box "ParkCube": the door
// geometry (per door the outside paths of boarders and alighters, detours for
// people on the far side, and the points at which a passenger counts as in or
// out), the passengers aboard, the stop in progress and the totals.
//
// A stop: a stop node hands the parked bus over (StartWalk(node)): the stop
// camera, driving off, the timer stopped, the open-door button. Pressing it
// starts the walk (StartWalk()): alighters leave their seats toward the
// stop's stand positions, boarders walk from the stop to free seats balanced
// over the doors; each passenger counts once as it crosses its door point.
// When every alighter is out and every boarder in (and one seated, or all
// when requireAllFinsishWalk) the close-door button shows; pressing it
// (FinishWalk) gives driving and the timer back and completes the node.
//
// Settled here where the rules leave it open: a stop with nobody to walk
// offers the close-door button at once; a stop handed over while a walk runs
// is ignored (logged); a passenger counts at most once per stop on each side.
//
// Report lines: "stop <node> doors can open at <t> s" and, once per stop,
// "stop <node> doors can close passengers <alighted>/<boarded> at <t> s".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "vehicle/passengers/BusSeatManager.h"
#include "vehicle/passengers/PathInfo.h"

class BusSeatPosition;
class DancePeople;
class GetOffBusNode;
class GetOnAndOffBusNode;
class GetOnBusNode;
class MissionNode;
class PeoplePositions;

class BusRoadInfo : public engine::Behaviour {
    ENGINE_COMPONENT(BusRoadInfo)
public:
    enum class DoorGetOnGetOffLimit { ActionInSameTime = 0, RequireGetOffFirstInSameDoor = 1, RequireGetOffAllTheDoor = 2 };
    using PathSortOrder = BusSeatManager::PathSortOrder;
    using People = std::vector<engine::Ref<DancePeople>>;
    using Points = std::vector<engine::Ref<engine::Transform>>;

    BusRoadInfo() = default;

    engine::Ref<engine::Transform> vehiclePeopleParent;
    DoorGetOnGetOffLimit doorGetOnGetOffLimit = DoorGetOnGetOffLimit::ActionInSameTime;
    float doorGetOnGetOffMinInterval = 3.0f;
    PathSortOrder getOnPathSortOrder = PathSortOrder::Ascending;
    std::vector<PathInfo> getInPathList;
    std::vector<PathInfo> getInInverseInitPathList;
    Points inDoorPositionList;
    PathSortOrder getOffPathSortOrder = PathSortOrder::Descending;
    std::vector<PathInfo> getOffPathList;
    std::vector<PathInfo> getOffInverseInitPathList;
    Points outDoorPositionList;
    People currentPeoplelist;
    People currentMissionGetOnList;
    People currentMissionGetOffList;
    engine::Ref<DancePeople> inActionPeople;
    float minInterval = 1.0f;
    float maxInterval = 1.0f;
    std::int32_t inverseSkipCount = 0;
    engine::Ref<GetOnBusNode> getOnMission;
    engine::Ref<GetOffBusNode> getOffMission;
    engine::Ref<GetOnAndOffBusNode> getOnAndOffMission;
    std::int32_t totalGetOnCount = 0;
    std::int32_t totalGetOffCount = 0;
    engine::Ref<MissionNode> currentBusMission;
    bool requireAllFinsishWalk = false;
    engine::Ref<MissionNode> requireAllFinishWallMission;
    bool checkFinishActionFlag = false;
    engine::Ref<BusSeatManager> seatManager;
    std::vector<engine::Ref<BusSeatPosition>> getOffSeatPositionList;
    std::vector<engine::Ref<BusSeatPosition>> getOnSeatPositionList;
    std::vector<std::array<float, 4>> sortedWalkOnTimeList;
    std::vector<std::array<float, 4>> sortedWalkOffTimeList;
    float maxAnimationLength = 10.0f;
    engine::Vector2 animationLimitSpeedScale{1.0f, 1.2f};

    int totalMissionPeopleCount() const { return totalGetOnCount > totalGetOffCount ? totalGetOnCount : totalGetOffCount; }
    // "<alighted>/<boarded>".
    std::string PeopleInfoStr() const;

    void start() override;
    void update() override;

    void InitLevel();
    void StartWalk(GetOnBusNode* node);
    void StartWalk(GetOffBusNode* node);
    void ShowOPenDoor();
    void StartWalk();
    void StartWalkOff();
    void StartWalkOn();
    void ShowClloseDoor();
    void FinishWalk();
    void SkipWalk();
    void PlayVechileHit();
    bool InBusSpace(DancePeople& p);

    // The door whose path's first point is nearest on the ground plane (lower index on ties; -1 for none).
    static int GetDoorIndex(const std::vector<PathInfo>& doors, const engine::Transform* target);
    int GetDoorIndex(bool getIn, const engine::Transform* target) const;
    bool CheckLeftOfBus(const engine::Vector3& point) const;
    Points GetPath(bool getIn, DancePeople& p, PeoplePositions* positions);
    static void SortStudentOrder(People& list, PathSortOrder order);
    void CaculateWalkDelayTime(People& list) const;
    void ClampAnimationLenght(People& list) const;
    static std::vector<float> GetDoorDelayTimeList(const std::vector<PathInfo>& doors, const People& people);
    static std::array<float, 4> GetTimeInfo(const DancePeople& p);
    People RandomGetOffPeople(int count);
    void SetStudentParent(DancePeople& p, bool getOn);
    void SetStudentParent(const People& list, bool getOn);
    bool CheckFinishState(const People& list, bool getOn);
    static float GetFormatFloat(float v);
    int PassagerNumber() const;

private:
    bool closeReported_ = false;  // the close-door report line of this stop was printed
    // Passengers already counted at the stop in progress.
    std::vector<const engine::Object*> countedOn_;
    std::vector<const engine::Object*> countedOff_;
    MissionNode* StopNode() const;
};
