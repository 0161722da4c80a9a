#pragma once
// A task detector of a level template: Fails its task while the level timer stands below `maxTime` seconds.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class InGameTimeDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(InGameTimeDetect)
public:
    InGameTimeDetect() = default;

    std::int32_t missionId = 2;
    std::int32_t maxTime = 1;

    void start() override;
    void update() override;
    // The base entries, then missionId, maxTime.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
