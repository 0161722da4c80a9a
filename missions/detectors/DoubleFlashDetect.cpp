/*
 * Polls the hazard light time in the level record and completes the task when it passes the limit,
 * doing nothing while there is no record.
 */
#include "missions/detectors/DoubleFlashDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(DoubleFlashDetect, EasyTemplateExData, "DoubleFlashDetect") {
    c.field("missionId", &DoubleFlashDetect::missionId);
    c.field("keepTime", &DoubleFlashDetect::keepTime);
}

void DoubleFlashDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

void DoubleFlashDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void DoubleFlashDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // The comparison is strict: with keepTime 1, exactly 1 second is not enough. Done then
    // switches the object off, which ends the polling.
    if (record->doubleFlashKeepTime > keepTime) Done(true);
}
