/*
 * Runs a trailer pick-up step by polling: MissionStart shows the bay and lists the node as a
 * target, update watches the bay's succeed flag, and MissionComplete takes the node off the list
 * before handing over to the base step. With autoConnect, MissionStart reaches the same
 * MissionComplete itself.
 */
#include "missions/nodes/GetBodyNode.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/nodes/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(GetBodyNode, MissionNode, "GetBodyNode") {
    c.field("autoConnect", &GetBodyNode::autoConnect);
    c.field("isOther", &GetBodyNode::isOther);
}

void GetBodyNode::awake() {
    // Runs before the level's extra data arrives, so isOther still has the template's value here.
    if (isOther && parkAre) mission_targets::MarkOther(parkAre->game_object());
}

void GetBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(autoConnect, "autoConnect");
    RegisterValue(isOther, "isOther");
}

void GetBodyNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre)
        parkAre->game_object()->set_active(false);
    else
        engine::log_error("Trailer step " + nodeName + " has no bay", game_object());
}

void GetBodyNode::MissionStart() {
    MissionNode::MissionStart();
    if (parkAre) parkAre->game_object()->set_active(true);
    mission_targets::Add(game_object(), isOther);
    if (!autoConnect) return;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (parkAre) {
        engine::GameObject* car = rule && rule->userCar ? rule->userCar->game_object() : nullptr;
        // The message goes out even when there is no rule or no user car; its argument is then
        // null.
        parkAre->game_object()->send_message("ParkOK", car);
        parkAre->game_object()->set_active(false);
    }
    // Also reached without a bay, so an autoConnect step whose bay is absent completes instead of
    // holding the level.
    MissionComplete();
}

void GetBodyNode::update() {
    if (!isActive || !parkAre || !parkAre->succeed) return;
    MissionComplete();
    parkAre->game_object()->set_active(false);
}

void GetBodyNode::MissionComplete() {
    mission_targets::Remove(game_object(), isOther);
    engine::AudioManager::play_sound("BodyConnect");
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ChangeBackCameraFar();
    MissionNode::MissionComplete();
}
