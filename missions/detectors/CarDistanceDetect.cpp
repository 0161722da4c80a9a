/*
 * Polls the level record's driven distance each frame and reports the task through the shared
 * detector helpers. Until a record exists, update simply waits.
 */
#include "missions/detectors/CarDistanceDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(CarDistanceDetect, EasyTemplateExData, "CarDistanceDetect") {
    c.field("missionId", &CarDistanceDetect::missionId);
    c.field("distance", &CarDistanceDetect::distance);
}

void CarDistanceDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(distance, "distance");
    RegisterValue(missionId, "missionId");
}

void CarDistanceDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    // The distance stays past the limit after the report, so switching the object off is what
    // stops the next frame from reporting again.
    game_object()->set_active(false);
}

void CarDistanceDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    if (record->totalRunDistance > distance) Done(true);
}
