/*
 * Ends the level through the notification center alone: the zone holds no state and calls no rule
 * object, so whoever listens for "MissionComplete" decides what follows.
 */
#include "missions/nodes/EndTriger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(EndTriger, engine::Behaviour, "EndTriger") {}

void EndTriger::on_trigger_enter(engine::Collider* other) {
    if (!other || !other->game_object()->compare_tag("Player")) return;
    engine::notifications().post("MissionComplete", this);
}
