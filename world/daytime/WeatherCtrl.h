#pragma once
// Weather buttons of a scene: the sky's exposure for normal weather, light and
// heavy snow; the snow switches show their snow objects.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

class WeatherCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(WeatherCtrl)
public:
    WeatherCtrl() = default;

    std::shared_ptr<engine::Material> sky;
    engine::Ref<engine::GameObject> snow1;
    engine::Ref<engine::GameObject> snow2;

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();
};
