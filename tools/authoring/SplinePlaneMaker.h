#pragma once
// A spline mesh maker that fills the control points with a flat fan from the
// first point.

#include "tools/authoring/SplineMeshMaker.h"

class SplinePlaneMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplinePlaneMaker)
public:
    SplinePlaneMaker() = default;

    void UpdateMesh() override;
};
