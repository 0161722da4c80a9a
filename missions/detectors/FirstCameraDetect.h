#pragma once
// A task detector of a level template: Completes its task once the driver's-seat view has been used for more than `keepTime` seconds.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class FirstCameraDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(FirstCameraDetect)
public:
    FirstCameraDetect() = default;

    std::int32_t missionId = 2;
    float keepTime = 5.0f;

    void update() override;
    // The base entries, then keepTime, missionId.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
