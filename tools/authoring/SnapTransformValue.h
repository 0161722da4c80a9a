#pragma once
// Snaps the local position, rotation (Euler angles) and scale of its object
// to the nearest multiple of a unit per axis (a unit of 0 leaves the axis).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SnapTransformValue : public engine::Behaviour {
    ENGINE_COMPONENT(SnapTransformValue)
public:
    SnapTransformValue() = default;

    engine::Vector3 localPositionSnapUnit{0, 0, 0};
    engine::Vector3 localRotationSnapUnit{0, 0, 0};
    engine::Vector3 localScaleSnapUnit{0, 0, 0};

    void SnapValue();
    void SnapLocalPosition();
    void SnapLocalRotaiton();
    void SnapLocalScale();
    // The nearest multiple of unit (an exact half goes towards zero); x itself for a unit not above 0.
    static float snapFloat(float x, float unit);
    static engine::Vector3 snapVector3(const engine::Vector3& v, const engine::Vector3& unit);
};
