#pragma once
// The weather chooser of a level scene: 0.3 s after it is made it picks the
// preset from the current level's row (weather n selects preset n - 1; 0 one of
// the first four at random) and has the day-time system select it.

#include <cstdint>

#include "engine/core/Behaviour.h"

class SceneChanger : public engine::Behaviour {
    ENGINE_COMPONENT(SceneChanger)
public:
    SceneChanger() = default;

    std::int32_t nowIndex = -1;

    void awake() override;
    void Init();
    void FreashScene();
    void SetWeatherData(int index);
    void GetWeatherData(int index) {}
    void SetWeatherNowWeather();
    void StopSpecialWeatherEffect();
    void StartSpecialWeatherEffect();
};
