#pragma once
// A light that cycles red, green and blue (0.5 s each), forth and back, for
// as long as it lives.

#include "engine/core/Behaviour.h"
#include "engine/render/Light.h"

class LightChange : public engine::Behaviour {
    ENGINE_COMPONENT(LightChange)
public:
    LightChange() = default;

    engine::Ref<engine::Light> slight;

    void start() override;
};
