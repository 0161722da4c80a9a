/*
 * Switches a value on the building materials when the clock enters or leaves the day hours. Each
 * update runs Freash, which compares the clock with isDay and calls a Change method only on a
 * difference.
 */
#include "world/daytime/BuildLightmapDayTimeHandle.h"

#include "world/daytime/TavoDayTimeSystem.h"

ENGINE_CLASS(BuildLightmapDayTimeHandle, engine::Behaviour, "BuildLightmapDayTimeHandle") {
    c.field("dayTimeStart", &BuildLightmapDayTimeHandle::dayTimeStart);
    c.field("dayTimeEnd", &BuildLightmapDayTimeHandle::dayTimeEnd);
    c.method("ChangeToDay", &BuildLightmapDayTimeHandle::ChangeToDay);
    c.method("ChangeToNight", &BuildLightmapDayTimeHandle::ChangeToNight);
}

void BuildLightmapDayTimeHandle::Freash() {
    TavoDayTimeSystem* system = TavoDayTimeSystem::GetSington();
    if (!system) return;
    const float t = system->nowTime;
    // Both ends are excluded: with the defaults, 9 and 18 count as night. dayTimeStart must be the
    // smaller, as no hour lies between 20 and 6 here.
    const bool day = dayTimeStart < t && t < dayTimeEnd;
    // A value set through SetLightValue(float) lasts until the next switch, since nothing is
    // written in between.
    if (day && !isDay) ChangeToDay();
    else if (!day && isDay) ChangeToNight();
}

void BuildLightmapDayTimeHandle::ChangeToDay() {
    isDay = true;
    currentLightValue = 0;
    SetLightValue();
}

void BuildLightmapDayTimeHandle::ChangeToNight() {
    isDay = false;
    currentLightValue = 1;
    SetLightValue();
}

void BuildLightmapDayTimeHandle::SetLightValue(float value) {
    currentLightValue = value;
    SetLightValue();
}

void BuildLightmapDayTimeHandle::SetLightValue() {
    for (const auto& m : buildMaterials)
        if (m) m->set_float("_LightValue", currentLightValue);
}
