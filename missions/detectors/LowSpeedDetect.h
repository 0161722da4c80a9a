#pragma once
// A task detector of a level template: Fails its task once the vehicle has spent more than `keepTime` seconds in all below
// `lowSpeed` (the speed the cab shows): every slow frame takes its time step off keepTime, which
// is never restored, so separate slow stretches add up.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class LowSpeedDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(LowSpeedDetect)
public:
    LowSpeedDetect() = default;

    std::int32_t missionId = 2;
    float lowSpeed = 5.0f;
    float keepTime = 10.0f;

    void start() override;
    void update() override;
    // The base entries, then missionId, lowSpeed, keepTime.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
