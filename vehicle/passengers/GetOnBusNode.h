#pragma once
// A boarding stop: when its turn comes it becomes a route target, creates
// its waiting passengers on the stop's stand positions and shows its bay;
// when the bus touches the bay's centre it glides the bus into the bay (once),
// and when the bay reports the bus parked it hands the stop to the bus's
// BusRoadInfo (once). The bus completes the node when the doors close.
// The stop sign is hidden from parking to completion; the shelter shows when
// haveBusStation is set; the waving parents when haveParents is set.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

class BusRoadInfo;
class DancePeople;
class ParkArea;
class PeoplePositions;
class PeopleTemplateLoader;

class GetOnBusNode : public MissionNode {
    ENGINE_COMPONENT(GetOnBusNode)
public:
    GetOnBusNode() = default;

    engine::Ref<ParkArea> parkAre;
    engine::Ref<PeopleTemplateLoader> peopleTemplateLoader;
    engine::Ref<PeoplePositions> peoplePositions;
    std::int32_t waitPeopleCount = 1;
    std::vector<engine::Ref<DancePeople>> getInList;
    engine::Ref<BusRoadInfo> info;
    std::int32_t nowindex = 0;
    bool haveParents = false;
    engine::Ref<engine::GameObject> parents;
    std::vector<engine::Ref<DancePeople>> teachers;
    // The parents who wave when the doors open (each gets the message "ToggleGeusture").
    std::vector<engine::Ref<engine::GameObject>> parentsAnimator;
    bool haveTeacher = false;
    bool haveBusStation = true;
    engine::Ref<engine::GameObject> busStation;
    engine::Ref<engine::GameObject> busStationPost;
    bool DoOnce = true;
    bool isStoping = false;

    void update() override;

    // The base entries, then waitPeopleCount, haveParents, haveBusStation, haveTeacher.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    // The parked bus's contact box object.
    virtual void ParkOK(engine::GameObject* target);
    void CreatePeople();
    // Glides the bus into the bay once it touches the bay's centre.
    void Auto();
    // The parents at the stop wave (their waving objects get the message "ToggleGeusture").
    void ParentAction();
};
