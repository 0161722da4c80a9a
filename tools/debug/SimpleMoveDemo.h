#pragma once
// Drives its object along road splines: straight towards the target control
// point, and on coming close the next point of the road (at a road's end, one
// of the roads its lane link continues to; without a link it stays there).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineControlPoint.h"

class SimpleMoveDemo : public engine::Behaviour {
    ENGINE_COMPONENT(SimpleMoveDemo)
public:
    engine::Ref<engine::SplineControlPoint> targetPoint;
    float speed = 3;
    float thresholdDistance = 0.5f;

    void MoveStep();
    void MoveStep(float stepDelta, bool checkDistance = true);
    void SetNextPoint();
    void FixPosition() { MoveStep(1000000.0f); }
    void SetTargetPoint(engine::SplineControlPoint* point) { targetPoint = point; }

    void update() override { MoveStep(); }
};
