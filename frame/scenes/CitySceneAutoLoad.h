#pragma once
// Loads the city (CityScene::CityCheck) from any scene that carries it,
// `delayTime` seconds of real time after it starts (at once for 0 or less).
// The delay is a tween-library delayed call on unscaled time, dropped when
// this object goes first.

#include "engine/core/Behaviour.h"

class CitySceneAutoLoad : public engine::Behaviour {
    ENGINE_COMPONENT(CitySceneAutoLoad)
public:
    CitySceneAutoLoad() = default;

    bool autoLoadCity = true;
    float delayTime = 2;

    void LoadCityScene();
    void LoadCitySceneWithoutDelay();

    void start() override;
};
