/*
 * Converts between world points, road-local points, distances along a road and the road parameter
 * tf, which is the distance from the start divided by the whole length. A nearest-point query
 * takes the world point into road space, searches the segments there and brings the hit back to
 * world space. Position queries go from tf to a segment and a fraction of it, then to a point. The
 * functions keep no state, and a null road yields a fallback value instead of being dereferenced.
 */
#include "world/route/TrafficNavigationRoadAdapter.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(TrafficNavigationRoadAdapter, engine::Component, "TrafficNavigationRoadAdapter") {}

using engine::Spline;
using engine::SplineControlPoint;
using engine::Vector3;

// For a road without segments the result is -1 and the output is the road's own origin in world
// space, so test the result before using the position.
float TrafficNavigationRoadAdapter::GetNearestPointTF(const Spline* road, const Vector3& worldPosition,
                                                      Vector3& worldnearstPosition) {
    worldnearstPosition = Vector3(0, 0, 0);
    if (!road) return -1;
    Vector3 nearest(0, 0, 0);
    const float tf = GetNearestLocalPointTF(road, LocalPosition(road, worldPosition), nearest, 0, -1);
    worldnearstPosition = WorldPositionOfLocal(road, nearest);
    return tf;
}

SplineControlPoint* TrafficNavigationRoadAdapter::GetNearestPoint(const Spline* road, const Vector3& worldPosition,
                                                                  Vector3& worldnearstPosition, float& tf) {
    tf = GetNearestPointTF(road, worldPosition, worldnearstPosition);
    return tf < 0 ? nullptr : TfToSegment(road, tf);
}

float TrafficNavigationRoadAdapter::GetNearestLocalPointTF(const Spline* road, const Vector3& p, Vector3& nearest,
                                                           int startSegmentIndex, int stopSegmentIndex) {
    nearest = Vector3(0, 0, 0);
    const int count = road ? road->segment_count() : 0;
    if (count == 0 || road->length() <= 0) return -1;
    const int first = std::clamp(startSegmentIndex, 0, count - 1);
    // The stop index is inclusive and the range holds at least one segment: with 5 segments, start
    // 3 and stop 1 give first 3 and end 4, so segment 3 alone is searched.
    const int end = stopSegmentIndex < 0 ? count : std::clamp(stopSegmentIndex + 1, first + 1, count);
    float best = std::numeric_limits<float>::max(), best_f = 0;
    const engine::SplineSegment* best_seg = nullptr;
    for (int i = first; i < end; ++i) {
        const engine::SplineSegment* seg = road->segment(i);
        const float f = seg->nearest_local_f(p);
        const Vector3 q = seg->local_position(f);
        const float d = glm::dot(q - p, q - p);
        // Squared distances are enough for comparing. A point nearest to the joint of two segments
        // goes, through <=, to the start of the later one instead of the end of the earlier one.
        if (d <= best) best = d, best_f = f, best_seg = seg, nearest = q;
    }
    // Two segments of length 10 and 30 with the hit halfway along the second give (10 + 30 * 0.5)
    // / 40 = 0.625.
    return (best_seg->start_distance() + best_seg->length() * best_f) / road->length();
}

Vector3 TrafficNavigationRoadAdapter::WorldPosition(const Spline* road, float tf) {
    return WorldPositionOfLocal(road, LocalPosition(road, tf));
}

Vector3 TrafficNavigationRoadAdapter::WorldPositionOfLocal(const Spline* road, const Vector3& localPosition) {
    return road ? road->transform()->transform_point(localPosition) : localPosition;
}

Vector3 TrafficNavigationRoadAdapter::LocalPosition(const Spline* road, const Vector3& worldPosition) {
    return road ? road->transform()->inverse_transform_point(worldPosition) : worldPosition;
}

Vector3 TrafficNavigationRoadAdapter::LocalPosition(const Spline* road, float tf) {
    float local = 0;
    SplineControlPoint* seg = TfToSegment(road, tf, local);
    if (!seg) return Vector3(0, 0, 0);
    return road->segment(seg->index())->local_position(local, road->interpolation);
}

SplineControlPoint* TrafficNavigationRoadAdapter::TfToSegment(const Spline* road, float tf) {
    float local = 0;
    return TfToSegment(road, tf, local);
}

// The inverse of SegmentToTF. On segments of length 10 and 30, tf 0.625 is distance 25, which lies
// 15 into the second segment, so localTf is 0.5. A segment of zero length gives 0 to avoid
// dividing by zero.
SplineControlPoint* TrafficNavigationRoadAdapter::TfToSegment(const Spline* road, float tf, float& localTf) {
    localTf = 0;
    if (!road) return nullptr;
    float d = 0;
    const engine::SplineSegment* seg = road->segment_at_distance(road->length() * tf, &d);
    if (!seg) return nullptr;
    localTf = seg->length() > 0 ? d / seg->length() : 0;
    return road->control_point(seg->index());
}

// Gives 0 both for the start of the road and when there is no segment or no length, so the result
// alone does not tell these cases apart.
float TrafficNavigationRoadAdapter::SegmentToTF(const SplineControlPoint* segment, float localF) {
    const Spline* road = segment ? segment->spline() : nullptr;
    const engine::SplineSegment* seg = road ? road->segment(segment->index()) : nullptr;
    if (!seg || road->length() <= 0) return 0;
    return (seg->start_distance() + seg->length() * localF) / road->length();
}

SplineControlPoint* TrafficNavigationRoadAdapter::DistanceToSegment(const Spline* road, float distance,
                                                                    float& localDistance) {
    localDistance = 0;
    const engine::SplineSegment* seg = road ? road->segment_at_distance(distance, &localDistance) : nullptr;
    return seg ? road->control_point(seg->index()) : nullptr;
}

Vector3 TrafficNavigationRoadAdapter::TfToUpward(const Spline* road, float tf) {
    return road ? road->up(tf) : engine::math::kUp;
}

Vector3 TrafficNavigationRoadAdapter::TfToForward(const Spline* road, float tf) {
    return road ? road->tangent(tf) : engine::math::kForward;
}

// Swapping the operands would flip the result to the other side of the road. It is not normalised,
// so it has unit length only where the two directions are perpendicular unit vectors.
Vector3 TrafficNavigationRoadAdapter::TfToRightward(const Spline* road, float tf) {
    return glm::cross(TfToForward(road, tf), TfToUpward(road, tf));
}
