#pragma once
// A visual wheel that takes the pose of its physics wheel every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class WheelCollider;
}

class WheelFollow : public engine::Behaviour {
    ENGINE_COMPONENT(WheelFollow)
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vector3 pos{0, 0, 0};
    engine::Quaternion rot = engine::math::kIdentity;

    void update() override;
};
