#pragma once
// Switches objects of a scene between their free-ride and career variants
// when it starts: freeModeUI on only in a free ride, nomalModeUI only in career.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FreeModeUI : public engine::Behaviour {
    ENGINE_COMPONENT(FreeModeUI)
public:
    FreeModeUI() = default;

    std::vector<engine::Ref<engine::GameObject>> freeModeUI;
    std::vector<engine::Ref<engine::GameObject>> nomalModeUI;

    void start() override;
    void SetModeUI(bool isFreeMode);
};
