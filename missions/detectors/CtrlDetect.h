#pragma once
// A task detector of a level template: Completes its task for each chosen control scheme (tilt, wheel, buttons, checked in
// that order) used for more than `keepTime` seconds; two schemes beyond the
// limit in the same frame report twice.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class CtrlDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CtrlDetect)
public:
    CtrlDetect() = default;

    std::int32_t missionId = 2;
    bool arrowCtrl = false;
    bool wheelCtrl = true;
    bool gravityCtrl = false;
    float keepTime = 5.0f;

    void update() override;
    // The base entries, then keepTime, missionId, arrowCtrl, wheelCtrl, gravityCtrl.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
