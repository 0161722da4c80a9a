#pragma once
// The time of day kept between free rides: one clock per run, kept across
// scene loads. While a free-ride day-time system is linked the clock copies
// its time every frame; once that scene is gone it runs on by itself at the
// same speed, and the next free ride continues where it is.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TavoDayTimeSystem;

class DayTimeSystemClock : public engine::Behaviour {
    ENGINE_COMPONENT(DayTimeSystemClock)
public:
    DayTimeSystemClock() = default;

    static engine::Ref<DayTimeSystemClock> sington;
    float changeSpeed = 0.05f;
    std::int32_t updateIntervalCount = 10;
    float nowTime = -1;  // hours; below 0 until set
    engine::Ref<TavoDayTimeSystem> dayTimeSystem;

    // The kept clock, else one in the open scenes, else a new object "DayTimeSystemClock".
    static DayTimeSystemClock* GetSington();
    // The device's local time of day in hours (14:30 gives 14.5).
    static float GetNowLocalTime();

    void awake() override;
    void update() override;
    void TimeTick();
    // Links the system and hands it the clock's time.
    void Init(TavoDayTimeSystem* system);
};
