#pragma once
// A task detector of a level template: 2 s of game time after it starts it
// checks once that the player drives the vehicle the task asks for (the named
// vehicle, a paint and wheels whose keys contain "Paint<paintId>" and
// "Wheel<wheelId>", the vehicle fully upgraded) and completes task
// `missionId` when every chosen condition holds. There is no second check
// and no failure; the detector stays on without further effect.

#include <cstdint>
#include <string>

#include "missions/nodes/EasyTemplateExData.h"

class CarNeedDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarNeedDetect)
public:
    CarNeedDetect() = default;

    std::int32_t missionId = 2;
    bool needCar = false;
    std::string CarName;
    bool needPaint = false;
    std::int32_t paintId = 1;
    bool needWheel = false;
    // Not in the extra data: it comes from the template.
    std::int32_t wheelId = 1;
    bool needFullLevel = false;

    void start() override;
    // The base entries, then needCar, CarName, needPaint, paintId, needWheel, needFullLevel, missionId.
    void GetExData() override;
    // The single check; a user row naming no vehicle row logs an error and reports nothing.
    void Detect();
    // The check's result without reporting it.
    bool Satisfied() const;
};
