/*
 * Watches the record's swperKeepTime and calls Done once it exceeds the configured limit; Done
 * reports the success and deactivates the object.
 */
#include "missions/detectors/swperDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(swperDetect, EasyTemplateExData, "swperDetect") {
    c.field("missionId", &swperDetect::missionId);
    c.field("keepTime", &swperDetect::keepTime);
}

void swperDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

void swperDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void swperDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // The comparison is strict, so a keepTime of 0 still needs a counter above zero.
    if (record->swperKeepTime > keepTime) Done(true);
}
