/*
 * Uses up a time allowance while the recorded speed is too low, and reports a failure through Done
 * when the allowance drops below zero.
 */
#include "missions/detectors/LowSpeedDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/time/TimeState.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(LowSpeedDetect, EasyTemplateExData, "LowSpeedDetect") {
    c.field("missionId", &LowSpeedDetect::missionId);
    c.field("lowSpeed", &LowSpeedDetect::lowSpeed);
    c.field("keepTime", &LowSpeedDetect::keepTime);
}

void LowSpeedDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(lowSpeed, "lowSpeed");
    RegisterValue(keepTime, "keepTime");
}

void LowSpeedDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void LowSpeedDetect::start() { detectors::OpenStar(missionId); }
void LowSpeedDetect::update() {
    InGameMission* record = detectors::Record();
    // A speed equal to lowSpeed counts as fast enough, so with the default 5 only readings under 5
    // cost time.
    if (!record || record->nowCarspeed >= lowSpeed) return;
    // The setting itself is the running counter, so baking this component after it has run would
    // store the remainder.
    keepTime -= engine::Time::delta_time();
    if (keepTime < 0) Done(false);
}
