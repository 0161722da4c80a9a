#pragma once
// A demo-scene probe of the nearest point of a road spline to a target; it does nothing in the build.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"

class TrafficNavigationRoadAdapterTest : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficNavigationRoadAdapterTest)
public:
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::Spline> path;
    int segmentCount = 8;
    engine::Vector3 nearstPoint{0, 0, 0};
    float nearstTf = 0;
    engine::Ref<engine::SplineControlPoint> segmentPoint;
};
