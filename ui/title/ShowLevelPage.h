#pragma once
// Marks the level page of the level selection scene; it has no behaviour.

#include "engine/core/Behaviour.h"

class ShowLevelPage : public engine::Behaviour {
    ENGINE_COMPONENT(ShowLevelPage)
public:
    ShowLevelPage() = default;
};
