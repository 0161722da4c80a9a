/*
 * Completes the task from the time each control scheme has been in use, as kept in the level
 * record. Each frame update pairs the scheme switches with their counters and reports those that
 * are chosen and past the limit. Schemes that are not chosen are ignored however long they were
 * used.
 */
#include "missions/detectors/CtrlDetect.h"

#include <utility>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/detectors/DetectorReport.h"
#include "missions/tasks/InGameMission.h"

ENGINE_CLASS(CtrlDetect, EasyTemplateExData, "CtrlDetect") {
    c.field("missionId", &CtrlDetect::missionId);
    c.field("arrowCtrl", &CtrlDetect::arrowCtrl);
    c.field("wheelCtrl", &CtrlDetect::wheelCtrl);
    c.field("gravityCtrl", &CtrlDetect::gravityCtrl);
    c.field("keepTime", &CtrlDetect::keepTime);
}

void CtrlDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
    RegisterValue(arrowCtrl, "arrowCtrl");
    RegisterValue(wheelCtrl, "wheelCtrl");
    RegisterValue(gravityCtrl, "gravityCtrl");
}

void CtrlDetect::Done(bool completed) {
    if (completed)
        detectors::Complete(missionId);
    else
        detectors::Fail(missionId);
    game_object()->set_active(false);
}
void CtrlDetect::update() {
    InGameMission* record = detectors::Record();
    if (!record) return;
    // The switch-off waits until the loop is over, so each scheme is tested in the frame that
    // reports. With keepTime 5, tilt at 6 and wheel at 5.5 make two reports if both are chosen.
    bool reported = false;
    const std::pair<bool, float> checks[] = {
        {gravityCtrl, record->gravityCtrlKeepTime},
        {wheelCtrl, record->wheelCtrlKeepTime},
        {arrowCtrl, record->arrowCtrlKeeptime},
    };
    for (const auto& [chosen, kept] : checks)
        if (chosen && kept > keepTime) {
            detectors::Complete(missionId);
            reported = true;
        }
    if (reported) game_object()->set_active(false);
}
