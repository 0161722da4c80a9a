#pragma once
// A trigger volume of the mission arrow's scene content. It carries the flag
// `show` for the scene; contacts with it change nothing.

#include "engine/core/Behaviour.h"

class MissionArrowTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(MissionArrowTrigger)
public:
    MissionArrowTrigger() = default;

    bool show = false;
};
