#pragma once
// Scrolls the marking texture of a parking bay along x (wrapping after one
// texture width) and tints it once when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ParkTextrues : public engine::Behaviour {
    ENGINE_COMPONENT(ParkTextrues)
public:
    ParkTextrues() = default;

    engine::Vector2 vec{0, 0};
    float speed = 1.0f;
    engine::Color color{1, 1, 1, 1};

    void start() override;
    void update() override;
};
