#pragma once
// Objects of the day and of the night (street lamps lit, windows dark): the
// day objects show while the scene's clock stands strictly between
// dayTimeStart and dayTimeEnd, the night objects otherwise.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DayNightItem : public engine::Behaviour {
    ENGINE_COMPONENT(DayNightItem)
public:
    DayNightItem() = default;

    std::vector<engine::Ref<engine::GameObject>> nightItem;
    std::vector<engine::Ref<engine::GameObject>> dayItem;
    float dayTimeStart = 9;
    float dayTimeEnd = 18;
    bool nowInDayState = true;
    bool targetInDayState = false;

    void on_enable() override { Freash(false); }
    void update() override { Freash(false); }
    // Follows the day-time system's clock; nothing without one.
    void Freash(bool force);
    void ChangeToDay();
    void ChangeToNight();
};
