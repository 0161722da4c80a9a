#pragma once
// The animated driver in the cab: turns the wheel right, left or sits idle
// with the steering axis "Horizontal", cross-fading only when the input's
// sign changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class DriverMan : public engine::Behaviour {
    ENGINE_COMPONENT(DriverMan)
public:
    engine::Ref<engine::Animator> animator;
    float oldAxis = 0.0f;

    void start() override;
    void update() override;
};
