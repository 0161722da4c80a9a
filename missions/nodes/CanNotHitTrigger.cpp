/*
 * Turns trigger contacts of the object named "ParkCube" into a flag on the level rule's task
 * record, which other code can read.
 */
#include "missions/nodes/CanNotHitTrigger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(CanNotHitTrigger, engine::Behaviour, "CanNotHitTrigger") {}

namespace {
// The match is by exact object name, so renaming that object would silence the zone.
bool IsParkCube(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
InGameMission* Record() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // Null when there is no rule or it has no task record; both handlers then drop the contact.
    return rule ? rule->ingameMission.get() : nullptr;
}
} // namespace

void CanNotHitTrigger::on_trigger_enter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    if (InGameMission* record = Record()) record->isInCanNotHitTrigger = true;
}

void CanNotHitTrigger::on_trigger_exit(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    if (InGameMission* record = Record()) record->isInCanNotHitTrigger = false;
}
