/*
 * Polls the bay from update while the stop is active and moves through two one-shot steps: the
 * first contact with the bay's centre starts the glide, and a successful park hands the stop to
 * the bus. isStoping guards the first step and DoOnce the second. The bay object stays off from
 * MissionInit until MissionStart and is switched off again after the handover.
 */
#include "vehicle/passengers/GetOffBusNode.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Transform.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/StopGlide.h"

ENGINE_CLASS(GetOffBusNode, MissionNode, "GetOffBusNode") {
    c.field("peopleNumber", &GetOffBusNode::peopleNumber);
    c.field("haveBusStation", &GetOffBusNode::haveBusStation);
    c.field("DoOnce", &GetOffBusNode::DoOnce);
    c.field("isStoping", &GetOffBusNode::isStoping);
    c.method("ParkOK", &GetOffBusNode::ParkOK);
}

void GetOffBusNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(haveBusStation, "haveBusStation");
    RegisterValue(peopleNumber, "peopleNumber");
}

void GetOffBusNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre) parkAre->game_object()->set_active(false);
    if (busStation) busStation->set_active(haveBusStation);
}

void GetOffBusNode::MissionStart() {
    MissionNode::MissionStart();
    if (parkAre) parkAre->game_object()->set_active(true);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->ingameMission) rule->ingameMission->mainTarget.emplace_back(game_object());
}

void GetOffBusNode::MissionComplete() {
    engine::AudioManager::play_sound("BusDriverGoodBye");
    if (busStationPost) busStationPost->set_active(true);
    MissionNode::MissionComplete();
}

void GetOffBusNode::ParkOK(engine::GameObject* target) {
    if (busStationPost) busStationPost->set_active(false);
    info = passengers::BusOf(target, *this);
    if (info) info->StartWalk(this);
}

void GetOffBusNode::Auto() {
    // isStoping is set before the glide begins and is not cleared here, so later frames return at
    // once even while the bus still touches the centre.
    if (isStoping || !parkAre || !parkAre->center || parkAre->center->hitCount <= 0) return;
    isStoping = true;
    passengers::GlideIntoBay(*parkAre, *this);
}

void GetOffBusNode::update() {
    if (!isActive) return;
    Auto();
    // DoOnce stays true while a bus is still walking passengers, so a finished park waits and is
    // tested again on the next update.
    if (parkAre && parkAre->succeed && DoOnce && !passengers::BusIsWalking()) {
        DoOnce = false;
        // Without a centre or a target this is null, and the walk then starts only if BusOf still
        // yields a bus.
        engine::GameObject* cube = parkAre->center && parkAre->center->target ? parkAre->center->target->game_object() : nullptr;
        ParkOK(cube);
        parkAre->game_object()->set_active(false);
        set_enabled(false);
    }
}
