#pragma once
// A button that steps a light's shadows through none, hard and soft; one
// button object per state, the current one shown.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

class LightShadowState : public engine::Behaviour {
    ENGINE_COMPONENT(LightShadowState)
public:
    LightShadowState() = default;

    engine::Ref<engine::Light> targetLight;
    std::int32_t currentIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> shadowbuttons;

    void start() override { SetState(currentIndex); }
    void SetState(int index);
    void NextState();
};
