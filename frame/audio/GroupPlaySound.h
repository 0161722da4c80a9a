#pragma once
// Plays one sound group when asked (bound to a control in the scene).

#include <string>

#include "engine/core/Behaviour.h"

class GroupPlaySound : public engine::Behaviour {
    ENGINE_COMPONENT(GroupPlaySound)
public:
    GroupPlaySound() = default;

    std::string audioGroupName;

    void PlaySound();
};
