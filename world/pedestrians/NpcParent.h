#pragma once
// A group of people who gesture together for a while (the parents waving at a
// stop when the doors open): the animator bool animatorKey is set and cleared
// again playTime seconds of real time later, also while the game is paused.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

class NpcParent : public engine::Behaviour {
    ENGINE_COMPONENT(NpcParent)
public:
    NpcParent() = default;

    engine::Ref<engine::Animator> parentAnimator;
    float playTime = 0.0f;
    std::string animatorKey;

    void ToggleGeusture();
};
