/*
 * Watches one counter of the task record, maxSpeedKeepTime, and calls Done once it passes the
 * configured limit; Done reports the success and deactivates the object.
 */
#include "missions/detectors/KeepMaxSpeedDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(KeepMaxSpeedDetect, EasyTemplateExData, "KeepMaxSpeedDetect") {
    c.field("missionId", &KeepMaxSpeedDetect::missionId);
    c.field("keepTime", &KeepMaxSpeedDetect::keepTime);
}

void KeepMaxSpeedDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

void KeepMaxSpeedDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void KeepMaxSpeedDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // Strictly greater: a counter equal to keepTime does not complete the task yet, and neither
    // does a missing record.
    if (record->maxSpeedKeepTime > keepTime) Done(true);
}
