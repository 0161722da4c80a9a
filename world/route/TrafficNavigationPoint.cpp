/*
 * Answers questions about one route end from its stored attachment: whether it has moved or
 * changed crossing or road since FreshInfo took the last snapshot, and how its road meets its
 * crossing. The checks compare the current fields with that snapshot, so they must run before
 * FreshInfo overwrites it. The connection queries pass the attached road on to the crossing, and
 * without a crossing the yes-or-no ones give false.
 */
#include "world/route/TrafficNavigationPoint.h"

#include "engine/core/GameObject.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigationSpecialArea.h"

engine::Vector3 TrafficNavigationPoint::PointPosition() const {
    return point ? point->position() : engine::Vector3(0, 0, 0);
}

engine::Vector3 TrafficNavigationPoint::navigationPosition() const {
    if (specialArea && specialArea->navigationPoint) return specialArea->navigationPoint->position();
    return PointPosition();
}

int TrafficNavigationPoint::pointIndexBackward() const {
    return nearstControlPoint ? nearstControlPoint->index() : 0;
}

// An end without a road or control point counts as moved even when it stands still. The distance
// test is strict: with moveOffset 1 a move of exactly 1 is no change, one of 1.5 is.
bool TrafficNavigationPoint::CheckPositionChange() const {
    if (!point) return false;
    if (!nearstRoad || !nearstControlPoint) return true;
    return glm::length(PointPosition() - prePosition) > moveOffset;
}

bool TrafficNavigationPoint::CheckNavigationCrossChange() const {
    return !nearstCross || nearstCross.get() != oldNearstCross.get();
}

bool TrafficNavigationPoint::CheckNavigationRoadChange() const {
    return !nearstRoad || nearstRoad.get() != oldNearstRoad.get();
}

void TrafficNavigationPoint::FreshInfo() {
    oldNearstCross = nearstCross;
    oldNearstRoad = nearstRoad;
    prePosition = PointPosition();
}

bool TrafficNavigationPoint::IsPointInConnect() const {
    return nearstCross && nearstCross->IsPointInConnect(nearstRoad.get());
}

bool TrafficNavigationPoint::IsPointOutConnect() const {
    return nearstCross && nearstCross->IsPointOutConnect(nearstRoad.get());
}

bool TrafficNavigationPoint::ConnectedCross(const TrafficCross* nextCross) const {
    return nearstCross && nearstCross->ConnectedCross(nextCross, nearstRoad.get());
}

TrafficCross* TrafficNavigationPoint::ConnectedCross() const {
    return TrafficCross::GetTrafficCross(nearstRoad.get(), !IsPointInConnect());
}

engine::Spline* TrafficNavigationPoint::GetInverseConnectedRoad() const {
    if (!nearstCross) return nullptr;
    return nearstCross->GetInverseConnectedRoad(nearstRoad.get(), IsPointInConnect());
}

void TrafficNavigationPoint::FreshInverRoadInfo(engine::SplineControlPoint* nearstPoint,
                                                const engine::Vector3& worldNearstPoint, float targetTf) {
    if (!nearstPoint) return;
    nearstControlPoint = nearstPoint;
    // Has to run before nearstRoad is replaced. If the snapshot matched the current road it moves
    // along with it, so this switch does not show up as a road change; a difference that was
    // already there is kept.
    if (oldNearstRoad.get() == nearstRoad.get()) oldNearstRoad = nearstPoint->spline();
    nearstRoad = nearstPoint->spline();
    nearstWorldPosition = worldNearstPoint;
    tf = targetTf;
}
