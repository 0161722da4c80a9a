/*
 * Compares the level timer with a limit on each update and passes a reading below it to Done,
 * which reports the failure before deactivating the object.
 */
#include "missions/detectors/InGameTimeDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(InGameTimeDetect, EasyTemplateExData, "InGameTimeDetect") {
    c.field("missionId", &InGameTimeDetect::missionId);
    c.field("maxTime", &InGameTimeDetect::maxTime);
}

void InGameTimeDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void InGameTimeDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}

void InGameTimeDetect::start() { detectors::OpenStar(missionId); }
void InGameTimeDetect::update() {
    const float* time = detectors::LevelTime();
    // A null timer skips the check. With maxTime 1, a reading of 0.9 fails the task and 1.0 does
    // not.
    if (time && *time < static_cast<float>(maxTime)) Done(false);
}
