/*
 * Shows one of two object lists and hides the other according to the clock. Enabling and each
 * update run Freash, which picks the Change method that applies both lists.
 */
#include "world/daytime/DayNightItem.h"

#include "world/daytime/TavoDayTimeSystem.h"

ENGINE_CLASS(DayNightItem, engine::Behaviour, "DayNightItem") {
    c.field("dayTimeStart", &DayNightItem::dayTimeStart);
    c.field("dayTimeEnd", &DayNightItem::dayTimeEnd);
    c.method("ChangeToDay", &DayNightItem::ChangeToDay);
    c.method("ChangeToNight", &DayNightItem::ChangeToNight);
}

namespace {
void Show(std::vector<engine::Ref<engine::GameObject>>& items, bool shown) {
    // Freash runs every frame, so objects already in the wanted state are left alone.
    for (auto& item : items)
        if (item && item->active_self() != shown) item->set_active(shown);
}
} // namespace

void DayNightItem::Freash(bool) {
    TavoDayTimeSystem* system = TavoDayTimeSystem::GetSington();
    if (!system) return;
    const float t = system->nowTime;
    targetInDayState = dayTimeStart < t && t < dayTimeEnd;
    // Applied without comparing to nowInDayState, so an object toggled elsewhere is put back at
    // the next update.
    if (targetInDayState) ChangeToDay();
    else ChangeToNight();
}

void DayNightItem::ChangeToDay() {
    nowInDayState = true;
    Show(nightItem, false);
    Show(dayItem, true);
}

void DayNightItem::ChangeToNight() {
    nowInDayState = false;
    Show(nightItem, true);
    Show(dayItem, false);
}
