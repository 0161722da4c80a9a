#pragma once
// The picture of a snow effect in the overlay test scene: flakes (small white
// images) over the screen that fall at their speed, drift sideways and come
// in again at the top when they leave the bottom, on game time. The flakes
// are made when the effect first wakes, at places from a fixed seed, so that
// every run shows the same snow.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SnowFlakes : public engine::Behaviour {
    ENGINE_COMPONENT(SnowFlakes)
public:
    SnowFlakes() = default;

    int count = 120;
    float fallSpeed = 120;  // canvas units a second
    float drift = 0;         // sideways, canvas units a second
    float minSize = 3, maxSize = 6;
    float opacity = 0.9f;
    unsigned seed = 1;
    engine::Vector2 area{1280, 720};  // the screen in canvas units

    void awake() override;
    void update() override;
};
