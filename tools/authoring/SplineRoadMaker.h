#pragma once
// A spline mesh maker holding a road's width and texture mode for the road
// tools; it builds no mesh of its own (its rebuild only clears refresh).

#include "tools/authoring/SplineMeshMaker.h"

class SplineRoadMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplineRoadMaker)
public:
    SplineRoadMaker() = default;

    float roadWidth = 12.0f;
    SectionVerticeUvMode uvMode = SectionVerticeUvMode::ControlPointPosition;
};
