#pragma once
// A task detector of a level template: Completes its task once the hazard lights have been on for more than `keepTime` seconds.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class DoubleFlashDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(DoubleFlashDetect)
public:
    DoubleFlashDetect() = default;

    std::int32_t missionId = 2;
    float keepTime = 1.0f;

    void update() override;
    // The base entries, then keepTime, missionId.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
