#pragma once
// Finds the control point of a spline nearest to a painted position.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class SplineCustom : public engine::Behaviour {
    ENGINE_COMPONENT(SplineCustom)
public:
    SplineCustom() = default;

    engine::Vector3 paintedPosition{-10000000.0f, 0, 0};
    engine::Ref<engine::Spline> targetSpline;
    engine::Ref<engine::SplineControlPoint> nearstPoint;
    float minDistance = 0;
    engine::Vector3 distanceVector3{0, 0, 0};
    engine::Ref<engine::Transform> temptransform;

    void Reset();
    void CheckNearestPoint();
};
