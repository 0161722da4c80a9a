/*
 * Runs a two-state timer: `isLighting` says which state holds, `timer` counts the seconds spent in
 * it, and Light applies each change to the group. With `isAuto` off, start does nothing and update
 * stays idle until `isPlayTime` is set.
 */
#include "world/daytime/TimeControlActive.h"

#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(TimeControlActive, engine::Behaviour, "TimeControlActive") {
    c.field("isPlayTime", &TimeControlActive::isPlayTime);
    c.field("isAuto", &TimeControlActive::isAuto);
    c.field("lightingTime", &TimeControlActive::lightingTime);
    c.field("unLightingTime", &TimeControlActive::unLightingTime);
    c.field("useActive", &TimeControlActive::useActive);
    c.field("useVector3", &TimeControlActive::useVector3);
}

void TimeControlActive::start() {
    if (!isAuto) return;
    isPlayTime = true;
    isLighting = true;
    Light(true);
}

void TimeControlActive::update() {
    if (!isPlayTime) return;
    // The timer is tested before this frame's time is added, so a switch comes in the first update
    // after the limit is reached. The overshoot is dropped: with a limit of 2, a timer at 2.1
    // restarts from 0.
    if (timer >= lightingTime && isLighting) {
        isLighting = false;
        timer = 0;
        Light(false);
    }
    if (timer >= unLightingTime && !isLighting) {
        isLighting = true;
        timer = 0;
        Light(true);
    }
    timer += engine::Time::delta_time();
}

void TimeControlActive::Light(bool lit) {
    engine::GameObject* group = controlGroup.get();
    if (!group) return;
    if (useActive) group->set_active(lit);
    if (useVector3) group->transform()->set_local_scale(lit ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0));
}
