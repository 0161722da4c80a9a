#pragma once
// Finds the ground under a point (a ray cast straight down over the layers of
// a mask, counting solid colliders and trigger volumes whose object's name
// contains "Ground"), and as a component drops its own object onto it when it
// is created or starts, optionally after a delay of real time.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SetGroundPosition : public engine::Behaviour {
    ENGINE_COMPONENT(SetGroundPosition)
public:
    SetGroundPosition() = default;

    std::int32_t groundLayer = 0;
    std::int32_t groundDetectOffset = 1;
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    float delayTime = 0.0f;
    engine::Vector3 groundPosiiton{0, 0, 0};

    void awake() override;
    void start() override;

    // The highest counted hit between source + offset and source - offset,
    // else source - offset.
    static engine::Vector3 GetGroundPosition(int layerMask, const engine::Vector3& source, float detectOffset);
    engine::Vector3 GetGroundPosition(const engine::Vector3& source) const;

    void SetTOGround();
    void SetToGroundPosiiton(engine::GameObject* target, float targetUpOffset);
};
