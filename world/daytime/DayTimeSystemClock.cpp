/*
 * Keeps one clock object whose hour outlives the scenes. Init links it to a day-time system and
 * hands that system the clock's hour; from then on update copies the hour back, and turns to
 * TimeTick when the link no longer resolves. The static reference decides which instance counts:
 * awake destroys a second one, and update does nothing on it.
 */
#include "world/daytime/DayTimeSystemClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/time/TimeState.h"
#include "world/daytime/TavoDayTimeSystem.h"

ENGINE_CLASS(DayTimeSystemClock, engine::Behaviour, "DayTimeSystemClock") {
    c.field("changeSpeed", &DayTimeSystemClock::changeSpeed);
    c.field("updateIntervalCount", &DayTimeSystemClock::updateIntervalCount);
    c.field("nowTime", &DayTimeSystemClock::nowTime);
}

engine::Ref<DayTimeSystemClock> DayTimeSystemClock::sington;

namespace {
engine::StaticReset reset_sington([] { DayTimeSystemClock::sington.reset(); });
}

DayTimeSystemClock* DayTimeSystemClock::GetSington() {
    if (sington) return sington.get();
    if (DayTimeSystemClock* found = engine::Engine::current().find_object_of_type<DayTimeSystemClock>()) {
        if (!sington) sington = found;
        return sington.get();
    }
    engine::GameObject* go = engine::GameObject::create("DayTimeSystemClock");
    DayTimeSystemClock* clock = go->add_component<DayTimeSystemClock>();
    // Set only while still empty, so a reference that awake stored is not replaced.
    if (!sington) sington = clock;
    return sington.get();
}

float DayTimeSystemClock::GetNowLocalTime() {
    const engine::LocalDateTime now = engine::Engine::current().clock().now();
    return static_cast<float>(now.hour) + static_cast<float>(now.minute) / 60.0f;
}

void DayTimeSystemClock::awake() {
    if (sington && sington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    sington = this;
    engine::dont_destroy_on_load(game_object());
    // A negative hour means unset; an hour that was already given is kept.
    if (nowTime < 0) nowTime = GetNowLocalTime();
}

void DayTimeSystemClock::update() {
    if (sington.get() != this) return;
    if (TavoDayTimeSystem* system = dayTimeSystem.get()) {
        nowTime = system->nowTime;
        return;
    }
    if (engine::Time::frame_count() % std::max<std::int32_t>(1, updateIntervalCount) == 0) TimeTick();
}

void DayTimeSystemClock::TimeTick() {
    // A tick stands for updateIntervalCount frames, so this frame's delta is multiplied by the
    // count: 0.02 s at speed 0.05 and count 10 adds 0.01 hour.
    nowTime += engine::Time::delta_time() * changeSpeed * static_cast<float>(updateIntervalCount);
    // Must come before the loops: an infinite hour stays infinite after adding or subtracting 24,
    // so they would not end.
    if (!std::isfinite(nowTime)) nowTime = 0;
    while (nowTime < 0) nowTime += 24;
    while (nowTime > 24) nowTime -= 24;
}

void DayTimeSystemClock::Init(TavoDayTimeSystem* system) {
    if (!system) return;
    updateIntervalCount = system->updateIntervalCount;
    changeSpeed = system->changeSpeed;
    dayTimeSystem = system;
    if (nowTime < 0) nowTime = GetNowLocalTime();
    system->nowTime = nowTime;
}
