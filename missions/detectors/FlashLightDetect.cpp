/*
 * Polls the task record on each update and hands a success to Done, which reports it and then
 * deactivates the object. Without a record the update does nothing and the next one tries again.
 */
#include "missions/detectors/FlashLightDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(FlashLightDetect, EasyTemplateExData, "FlashLightDetect") {
    c.field("missionId", &FlashLightDetect::missionId);
    c.field("leftKeepTime", &FlashLightDetect::leftKeepTime);
    c.field("rightKeepTime", &FlashLightDetect::rightKeepTime);
}

void FlashLightDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(leftKeepTime, "leftKeepTime");
    RegisterValue(rightKeepTime, "rightKeepTime");
    RegisterValue(missionId, "missionId");
}

void FlashLightDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void FlashLightDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // Both comparisons are strict and must hold in the same update: with the defaults, 1.0 on
    // either side is not enough.
    if (record->openLeftFlashTime > leftKeepTime && record->openRightFlashTime > rightKeepTime) Done(true);
}
