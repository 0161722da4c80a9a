#pragma once
// The position and parameter conversions on road splines that route guidance
// uses: nearest parameter to a point, segment of a parameter or distance,
// positions at a parameter and the directions there.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/spline/Spline.h"

class TrafficNavigationRoadAdapter : public engine::Component {
    ENGINE_COMPONENT(TrafficNavigationRoadAdapter)
public:
    TrafficNavigationRoadAdapter() = default;

    // Parameter of the road position nearest to a world position (-1 for a
    // road without segments); among equally near segments the later wins.
    static float GetNearestPointTF(const engine::Spline* road, const engine::Vector3& worldPosition,
                                   engine::Vector3& worldnearstPosition);
    static engine::SplineControlPoint* GetNearestPoint(const engine::Spline* road, const engine::Vector3& worldPosition,
                                                       engine::Vector3& worldnearstPosition, float& tf);
    // Over segments startSegmentIndex .. stopSegmentIndex (-1: the last), road-local.
    static float GetNearestLocalPointTF(const engine::Spline* road, const engine::Vector3& p, engine::Vector3& nearest,
                                        int startSegmentIndex, int stopSegmentIndex);
    static engine::Vector3 WorldPosition(const engine::Spline* road, float tf);
    static engine::Vector3 WorldPositionOfLocal(const engine::Spline* road, const engine::Vector3& localPosition);
    static engine::Vector3 LocalPosition(const engine::Spline* road, const engine::Vector3& worldPosition);
    static engine::Vector3 LocalPosition(const engine::Spline* road, float tf);
    // The control point starting the segment that holds a parameter.
    static engine::SplineControlPoint* TfToSegment(const engine::Spline* road, float tf);
    static engine::SplineControlPoint* TfToSegment(const engine::Spline* road, float tf, float& localTf);
    static float SegmentToTF(const engine::SplineControlPoint* segment, float localF);
    static float LocalFToTF(const engine::SplineControlPoint* segment, float localF) {
        return SegmentToTF(segment, localF);
    }
    static engine::SplineControlPoint* DistanceToSegment(const engine::Spline* road, float distance,
                                                         float& localDistance);
    static engine::Vector3 TfToUpward(const engine::Spline* road, float tf);
    static engine::Vector3 TfToForward(const engine::Spline* road, float tf);
    static engine::Vector3 TfToRightward(const engine::Spline* road, float tf);
};
