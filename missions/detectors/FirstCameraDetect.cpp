/*
 * Polls the time spent in the driver's view from the level record and completes the task through
 * the shared helpers, waiting while no record exists.
 */
#include "missions/detectors/FirstCameraDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(FirstCameraDetect, EasyTemplateExData, "FirstCameraDetect") {
    c.field("missionId", &FirstCameraDetect::missionId);
    c.field("keepTime", &FirstCameraDetect::keepTime);
}

void FirstCameraDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

void FirstCameraDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void FirstCameraDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // Strictly more than keepTime is needed, so 5 seconds at the default limit does not complete
    // it. Done prevents a repeat by switching the object off.
    if (record->firstCameraKeepTime > keepTime) Done(true);
}
