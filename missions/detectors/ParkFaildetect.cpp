/*
 * Compares the record's parkFailTimes with a limit on each update; reaching it goes to Done, which
 * reports the failure and deactivates the object.
 */
#include "missions/detectors/ParkFaildetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(ParkFaildetect, EasyTemplateExData, "ParkFaildetect") {
    c.field("missionId", &ParkFaildetect::missionId);
    c.field("maxTime", &ParkFaildetect::maxTime);
}

void ParkFaildetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void ParkFaildetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void ParkFaildetect::start() { detectors::OpenStar(missionId); }

void ParkFaildetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // The limit is inclusive: with maxTime 1 the first counted failure ends the task, and 0 would
    // fail it on the first update that finds a record.
    if (record->parkFailTimes >= maxTime) Done(false);
}
