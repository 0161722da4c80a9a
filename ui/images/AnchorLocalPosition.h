#pragma once
// Moves an object without moving its children in the world.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class AnchorLocalPosition : public engine::Behaviour {
    ENGINE_COMPONENT(AnchorLocalPosition)
public:
    engine::Vector3 anchorValue{1, 1, 1};
    engine::Vector3 targetPosition{0, 0, 0};

    // The target becomes the local position scaled per axis by anchorValue; then moves there.
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
    // The target becomes the current local position.
    void Reset();
};
