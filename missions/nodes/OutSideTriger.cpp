/*
 * Turns the entry of a tagged collider into a notification that carries this component. It keeps
 * no state, so each further entry posts again.
 */
#include "missions/nodes/OutSideTriger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(OutSideTriger, engine::Behaviour, "OutSideTriger") {}

void OutSideTriger::on_trigger_enter(engine::Collider* other) {
    if (!other || !other->game_object()->compare_tag("Player")) return;
    engine::notifications().post("OutSide", this);
}
