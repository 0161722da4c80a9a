/*
 * Draws numbers and points from one generator, so results depend on the seed and on the order of
 * calls.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Both bounds of the distribution are inclusive, so range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(rng_);
}

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a 2^24 grid of [0, 1], so that both ends can come up.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    float t = static_cast<float>(d(rng_)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

Vector3 Random::on_unit_sphere() {
    for (;;) {
        Vector3 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        float len = glm::length(v);
        // Rejecting points outside the ball keeps directions from crowding towards the cube's
        // corners.
        if (len > 1e-3f && len <= 1.0f) return v / len;
    }
}

// Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
Vector3 Random::inside_unit_sphere() { return on_unit_sphere() * std::cbrt(value()); }

Vector2 Random::inside_unit_circle() {
    for (;;) {
        Vector2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

} // namespace engine
