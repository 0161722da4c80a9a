#pragma once
// Measures how far its object's mesh reaches below the pivot and moves the
// object up by that (or down onto the ground at height 0).

#include "engine/core/Behaviour.h"

class PivotBottomOffset : public engine::Behaviour {
    ENGINE_COMPONENT(PivotBottomOffset)
public:
    PivotBottomOffset() = default;

    float offset = 0;
    float lowest = 0;

    void CaculateOffset();
    void MoveTargetOffset(float t);
    void MoveOffset() { MoveTargetOffset(offset); }
    void MoveLower() { MoveTargetOffset(lowest); }
    void SetGroudPosition();
};
