/*
 * Watches the level record's hit counters and fails the task at the limit; start first arms the
 * task's star, which this failure is set against.
 */
#include "missions/detectors/CarHitDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(CarHitDetect, EasyTemplateExData, "CarHitDetect") {
    c.field("missionId", &CarHitDetect::missionId);
    c.field("onlyNpc", &CarHitDetect::onlyNpc);
    c.field("maxTime", &CarHitDetect::maxTime);
}

void CarHitDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(onlyNpc, "onlyNpc");
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void CarHitDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void CarHitDetect::start() { detectors::OpenStar(missionId); }

void CarHitDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // The limit itself already counts: with maxTime 1 the first hit fails the task. onlyNpc picks
    // the counter and leaves the limit unchanged.
    if ((onlyNpc ? record->npcHitTimes : record->totalHitTimes) >= maxTime) Done(false);
}
