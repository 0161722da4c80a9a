/*
 * Answers which roads leave or arrive on one side of a crossing and which crossings lie at their
 * far ends. The path runs from a link to its control point and on to the spline; the far crossing
 * is then read from the link on the spline's other end. crossList is a cache filled by
 * ConnectedCross(bool), and the const ConnectedCross only reads it, so it finds nothing before
 * that call. The other queries work on the link lists directly.
 */
#include "world/route/RoadDirection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficCrossPointInfo.h"

namespace {
engine::Spline* RoadOf(const engine::Ref<TrafficCrossPointInfo>& link) {
    if (!link) return nullptr;
    engine::SplineControlPoint* point = link->controlPoint();
    return point ? point->spline() : nullptr;
}
} // namespace

// The last point is tested first, so a point that is both last and first counts as an end link.
// Links without a control point stay in allPoints but enter neither lane list.
RoadDirection::RoadDirection(std::vector<engine::Ref<TrafficCrossPointInfo>> crossPoints)
    : allPoints(std::move(crossPoints)) {
    for (const auto& link : allPoints) {
        engine::SplineControlPoint* point = link ? link->controlPoint() : nullptr;
        if (!point) continue;
        if (point->is_last()) pointOutList.push_back(link);
        else if (point->is_first()) pointInList.push_back(link);
    }
    SortLanesIndex();
}

bool RoadDirection::IsPointInConnect(const engine::Spline* road) const {
    if (!road) return false;
    const engine::SplineControlPoint* first = road->first_control_point();
    // Testing first keeps a road without points from matching a link whose control point is null.
    for (const auto& link : pointInList)
        if (link && first && link->controlPoint() == first) return true;
    return false;
}

bool RoadDirection::IsPointOutConnect(const engine::Spline* road) const {
    if (!road) return false;
    const engine::SplineControlPoint* last = road->last_control_point();
    for (const auto& link : pointOutList)
        if (link && last && link->controlPoint() == last) return true;
    return false;
}

// A null nextCross matches the empty entry that stands for roads leading to no crossing.
bool RoadDirection::ConnectedCross(const TrafficCross* nextCross) const {
    for (const auto& c : crossList)
        if (c.get() == nextCross) return true;
    return false;
}

bool RoadDirection::ContainsRoad(const engine::Spline* road) const {
    for (const auto& link : allPoints)
        if (road && RoadOf(link) == road) return true;
    return false;
}

engine::Vector3 RoadDirection::RoadCenterPosition() const { return TrafficCross::GetCenterPosition(allPoints); }

int RoadDirection::LaneCompare(TrafficCrossPointInfo* pointA, TrafficCrossPointInfo* pointB,
                               const engine::Vector3& centerPosition) {
    const float xa = pointA->transform()->inverse_transform_point(centerPosition).x;
    const float xb = pointB->transform()->inverse_transform_point(centerPosition).x;
    // The link that sees the centre at the greater local x comes first: with xa = 3 and xb = -3, d
    // is 6 and the result -1, so pointA leads.
    const float d = xa - xb;
    return d > 0 ? -1 : (d < 0 ? 1 : 0);
}

void RoadDirection::SortLanesIndex() {
    // The centre is taken over allPoints, so starting and arriving lanes are ordered against the
    // same point.
    const engine::Vector3 centre = RoadCenterPosition();
    auto sort = [&](std::vector<engine::Ref<TrafficCrossPointInfo>>& list) {
        if (list.size() <= 1) return;
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            // Empty links go to the end, and two empty ones compare as equal, which keeps the
            // ordering valid for the sort.
            if (!a || !b) return static_cast<bool>(a) && !b;
            return LaneCompare(a.get(), b.get(), centre) < 0;
        });
    };
    sort(pointInList);
    sort(pointOutList);
}

void RoadDirection::ConnectedRoads(const TrafficCross* nextCross, std::vector<engine::Spline*>& roadList,
                                   bool forwardFlag) const {
    for (const auto& link : forwardFlag ? pointInList : pointOutList) {
        engine::Spline* road = RoadOf(link);
        if (!road) continue;
        // Going forward, the road starts here, so its last point names the other crossing; going
        // backward, its first point does. That is why the flag is inverted.
        if (TrafficCross::GetTrafficCross(road, !forwardFlag) == nextCross) roadList.push_back(road);
    }
}

const std::vector<engine::Ref<TrafficCross>>& RoadDirection::ConnectedCross(bool forceFresh) {
    // The cache serves only while the game runs, so edits made outside play show up on the next
    // call. An empty list is always worked out again.
    if (!forceFresh && !crossList.empty() && engine::application().is_playing) return crossList;
    crossList.clear();
    bool empty_added = false;
    for (const auto& link : allPoints) {
        engine::SplineControlPoint* point = link ? link->controlPoint() : nullptr;
        engine::Spline* road = point ? point->spline() : nullptr;
        if (!road) continue;
        engine::SplineControlPoint* far = point->is_first() ? road->last_control_point() : road->first_control_point();
        TrafficCrossPointInfo* far_link = TrafficCrossPointInfo::GetTrafficCrossPointInfo(far, false);
        TrafficCross* cross = far_link ? far_link->targetTrafficCross.get() : nullptr;
        if (!cross) {
            // However many roads lead to no crossing, they share one empty entry.
            if (!empty_added) crossList.emplace_back();
            empty_added = true;
            continue;
        }
        // Through a const reference only the pointer overload can be called. On the object itself
        // the bool overload would compete, because a pointer converts to bool.
        const RoadDirection& self = *this;
        if (!self.ConnectedCross(static_cast<const TrafficCross*>(cross))) crossList.emplace_back(cross);
    }
    return crossList;
}

std::vector<engine::Spline*> RoadDirection::GetRoads() const {
    std::vector<engine::Spline*> out;
    for (const auto& link : allPoints) {
        engine::Spline* road = RoadOf(link);
        // A road with both ends on this side has two links in allPoints, hence the search before
        // adding.
        if (road && std::find(out.begin(), out.end(), road) == out.end()) out.push_back(road);
    }
    return out;
}
