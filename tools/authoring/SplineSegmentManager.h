#pragma once
// Thins out the control points of splines on straight, short stretches and
// adds points on long segments.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class SplineSegmentManager : public engine::Behaviour {
    ENGINE_COMPONENT(SplineSegmentManager)
public:
    SplineSegmentManager() = default;

    float maxAngleOffset = 1.0f;
    float minDistance = 10.0f;
    float maxDistance = 0.0f;  // must be above 0 before points are added
    std::vector<engine::Ref<engine::Spline>> results;

    void Reset();
    void DecreaseSegmentCount();
    void CullSegment(engine::Spline* spline) const;
    void IncreaseSegmentCount();
    // Without a maxDistance above 0 nothing is added (logged). A spline never
    // grows past kMaxControlPoints: the adding stops there, logged, and the
    // answer is false.
    static constexpr int kMaxControlPoints = 10000;
    bool AddSegment(engine::Spline* spline) const;
};
