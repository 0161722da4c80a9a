/*
 * Filters contacts by object name and passes enter and exit to the current level rule as a switch
 * between the other and the main targets. Contacts are not counted, so with two boxes inside, the
 * first exit already switches back.
 */
#include "missions/nodes/OtherMissionTrigger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(OtherMissionTrigger, engine::Behaviour, "OtherMissionTrigger") {}

namespace {
// The match is exact and looks at the collider's own object, not at its parents.
bool IsParkCube(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

void OtherMissionTrigger::on_trigger_enter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ChangeToLookOther();
}

void OtherMissionTrigger::on_trigger_exit(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ChangeToLookMain();
}
