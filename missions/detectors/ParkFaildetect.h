#pragma once
// A task detector of a level template: Fails its task once the vehicle's contact box has left a bay centre `maxTime` times.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class ParkFaildetect : public EasyTemplateExData {
    ENGINE_COMPONENT(ParkFaildetect)
public:
    ParkFaildetect() = default;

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
