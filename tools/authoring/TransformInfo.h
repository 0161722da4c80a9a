#pragma once
// A saved world pose: position and rotation (Euler angles in degrees).

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

struct TransformInfo {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};

    void SaveInfo(const engine::Transform* transform);
    void LoadInfo(engine::Transform* transform) const;
};
