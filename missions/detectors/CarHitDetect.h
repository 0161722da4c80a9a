#pragma once
// A task detector of a level template: Fails its task once the vehicle has hit something `maxTime` times inside no-hit zones
// (with onlyNpc, only hits on traffic cars count).
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class CarHitDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarHitDetect)
public:
    CarHitDetect() = default;

    std::int32_t missionId = 2;
    bool onlyNpc = false;
    std::int32_t maxTime = 1;

    void start() override;
    void update() override;
    // The base entries, then onlyNpc, missionId, maxTime.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
