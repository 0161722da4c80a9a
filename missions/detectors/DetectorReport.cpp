/*
 * Gives detectors one guarded way to the current level rule, which is looked up anew on each call,
 * so callers need no null checks before reporting.
 */
#include "missions/detectors/DetectorReport.h"

#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

namespace detectors {

InGameMission* Record() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule ? rule->ingameMission.get() : nullptr;
}

const float* LevelTime() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // Points at the rule's own timer, so it follows the running time and must not be kept beyond
    // the rule's life.
    return rule ? &rule->time : nullptr;
}

void Complete(int missionId) {
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->CompleteInGameMission(missionId);
}

void Fail(int missionId) {
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->FailInGameMission(missionId);
}

void OpenStar(int missionId) {
    if (InGameMission* record = Record()) {
        record->OpenStar(missionId);
        record->FreashStars();
    }
}

} // namespace detectors
