#pragma once
// A task detector of a level template: Completes its task once the left indicator has been on for more than `leftKeepTime`
// seconds and the right one for more than `rightKeepTime` seconds.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class FlashLightDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(FlashLightDetect)
public:
    FlashLightDetect() = default;

    std::int32_t missionId = 2;
    float leftKeepTime = 1.0f;
    float rightKeepTime = 1.0f;

    void update() override;
    // The base entries, then leftKeepTime, rightKeepTime, missionId.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
