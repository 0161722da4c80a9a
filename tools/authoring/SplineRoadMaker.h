#pragma once
// A spline mesh maker that lays a flat road of roadWidth along the control
// points: at every point a section of two vertices (left and right edge, the
// side direction the horizontal normal of the road's course, widened at bends
// so that the edges stay parallel), joined into a strip facing up. A closed
// spline repeats the first section at the end. V runs from 0 at the left edge
// to 1 at the right (plus the offset); U grows with the length driven, by
// uvMode as the tube's sections do.

#include "tools/authoring/SplineMeshMaker.h"

class SplineRoadMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplineRoadMaker)
public:
    SplineRoadMaker() = default;

    float roadWidth = 12.0f;
    SectionVerticeUvMode uvMode = SectionVerticeUvMode::ControlPointPosition;

    void UpdateMesh() override;
};
