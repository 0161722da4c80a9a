/*
 * Passes trigger contacts of the "ParkCube" object to the level rule as a crash; contacts of other
 * objects, or without a rule, start nothing.
 */
#include "missions/nodes/DeadZone.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(DeadZone, engine::Behaviour, "DeadZone") {}

namespace {
bool IsParkCube(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

void DeadZone::on_trigger_enter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    engine::report_event("dead zone " + game_object()->name() + " entered");
    // CarDead runs on entry and again on exit, so one pass through the zone calls it twice; only
    // entry is written to the event report.
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->CarDead();
}

void DeadZone::on_trigger_exit(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->CarDead();
}
