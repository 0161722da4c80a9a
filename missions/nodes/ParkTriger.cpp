/*
 * Turns enter and exit contacts of the box into `hitCount` and `target`, which ParkArea polls for
 * its centre; for its sides it reads the count alone.
 */
#include "missions/nodes/ParkTriger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(ParkTriger, engine::Behaviour, "ParkTriger") { c.field("hitCount", &ParkTriger::hitCount); }

namespace {
bool IsParkCube(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

void ParkTriger::on_trigger_enter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    ++hitCount;
    target = other->transform();
}

void ParkTriger::on_trigger_exit(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    target = nullptr;
    --hitCount;
    // An exit without a counted enter would give -1, and the next enter would then give 0 and read
    // as empty.
    if (hitCount < 0) hitCount = 0;
    if (game_object()->name() != "center") return;
    if (CarParkGameRule* rule = CarParkGameRule::single.get())
        if (InGameMission* record = rule->ingameMission.get()) ++record->parkFailTimes;
}
