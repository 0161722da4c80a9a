#pragma once
// A task detector of a level template: Completes its task once the vehicle has driven more than `distance` units in the level.
// It reports task `missionId` to the level rule once, then switches its own
// object off. A counter that never reaches its limit leaves the task unreported.

#include <cstdint>

#include "missions/nodes/EasyTemplateExData.h"

class CarDistanceDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarDistanceDetect)
public:
    CarDistanceDetect() = default;

    std::int32_t missionId = 2;
    float distance = 100.0f;

    void update() override;
    // The base entries, then distance, missionId.
    void GetExData() override;

private:
    // Reports the task (completed or failed) and ends the checks.
    void Done(bool completed);
};
