#pragma once
// The engine's seedable random source. Nothing in the game draws from another.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    void seed(std::uint32_t seed) { rng_.seed(seed); }
    // An integer in [min, max); min when max <= min.
    int range(int min, int max);
    // A float in [min, max], both ends included.
    float range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    Vector3 inside_unit_sphere();
    Vector3 on_unit_sphere();
    Vector2 inside_unit_circle();

private:
    std::mt19937 rng_{12345u};
};

} // namespace engine
