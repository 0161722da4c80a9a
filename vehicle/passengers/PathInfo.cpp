/*
 * Small helpers for distances, random picks and point lists.
 */
#include "vehicle/passengers/PathInfo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace passengers {

float XZDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

int UniformPick(int n) {
    if (n <= 0) return -1;
    // For n = 3 the draw runs from 0 to 299, so each of 0, 1 and 2 gets 100 values. The check
    // above also prevents a modulo by zero.
    return engine::Engine::current().random().range(0, 100 * n) % n;
}

std::vector<engine::Ref<engine::Transform>> LivePoints(const std::vector<engine::Ref<engine::Transform>>& points) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& p : points)
        if (p) out.push_back(p);
    return out;
}

} // namespace passengers
