#pragma once
// A spline mesh maker that raises a vertical strip (a fence) of fenceHeight
// along the control points; a closed spline closes the strip.

#include "tools/authoring/SplineMeshMaker.h"

class SplineFenceMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplineFenceMaker)
public:
    SplineFenceMaker() = default;

    float fenceHeight = 1.0f;

    void UpdateMesh() override;
};
