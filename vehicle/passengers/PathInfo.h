#pragma once
// A named path: points (placed objects) in walking order. The bus's door
// paths and aisles are paths.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct PathInfo {
    std::string name;
    std::vector<engine::Ref<engine::Transform>> pathPoints;
};

namespace passengers {

// How far apart two positions are on the ground plane.
float XZDistance(const engine::Vector3& a, const engine::Vector3& b);

// A uniform pick among n entries: an integer drawn below 100·n, modulo n; -1 for none.
int UniformPick(int n);

// Destroyed points dropped.
std::vector<engine::Ref<engine::Transform>> LivePoints(const std::vector<engine::Ref<engine::Transform>>& points);

} // namespace passengers
