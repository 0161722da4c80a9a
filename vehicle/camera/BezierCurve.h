#pragma once
// A Bezier path of any degree through its control points (world positions);
// the point at parameter t in [0, 1] (t clamped).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class BezierCurve : public engine::Behaviour {
    ENGINE_COMPONENT(BezierCurve)
public:
    std::vector<engine::Vector3> points;

    engine::Vector3 GetPointAt(float t) const;
};
