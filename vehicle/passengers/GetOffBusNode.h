#pragma once
// An alighting stop: a route target whose bay glides the parked bus in and
// hands the stop to the bus's BusRoadInfo, which lets peopleNumber
// passengers off to the stop's stand positions. The driver says goodbye
// ("BusDriverGoodBye") when the stop completes.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

class BusRoadInfo;
class DancePeople;
class ParkArea;
class PeoplePositions;

class GetOffBusNode : public MissionNode {
    ENGINE_COMPONENT(GetOffBusNode)
public:
    GetOffBusNode() = default;

    engine::Ref<ParkArea> parkAre;
    engine::Ref<PeoplePositions> peoplePositions;
    std::int32_t peopleNumber = 1;
    std::vector<engine::Ref<DancePeople>> getOutList;
    engine::Ref<BusRoadInfo> info;
    std::int32_t nowindex = 0;
    bool haveBusStation = true;
    engine::Ref<engine::GameObject> busStation;
    engine::Ref<engine::GameObject> busStationPost;
    bool DoOnce = true;
    bool isStoping = false;

    void update() override;

    // The base entries, then haveBusStation, peopleNumber.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    void ParkOK(engine::GameObject* target);
    void Auto();
};
