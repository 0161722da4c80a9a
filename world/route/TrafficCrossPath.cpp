/*
 * Turns a chain of crossings into the line of one route request and measures it. CaculatePath
 * first decides which crossings the line passes, then collects road control points for a start, a
 * middle and an end leg, and joins them with the two attachment points into worldPathPoints.
 * GetLength prefers that polyline to the bare chain and keeps its result in pathLength, so whoever
 * rebuilds the line must reset pathLength before asking again. The point lists stay in the object
 * between calls, and a rebuild without a road change relies on them.
 */
#include "world/route/TrafficCrossPath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigation.h"
#include "world/route/TrafficNavigationPath.h"
#include "world/route/TrafficNavigationRoadAdapter.h"

namespace {
using engine::Ref;
using engine::Spline;
using engine::SplineControlPoint;
using engine::Vector3;
using Points = std::vector<Ref<SplineControlPoint>>;

int IndexOf(const SplineControlPoint* p) { return p ? p->index() : 0; }
} // namespace

// A length of zero or less means not measured yet, so a route that really is zero long is measured
// again at each call.
float TrafficCrossPath::GetLength() {
    if (pathLength > 0) return pathLength;
    if (worldPathPoints.empty()) pathLength = TrafficNavigation::GetPathLenght(path);
    else pathLength = TrafficNavigation::GetPathLenght(worldPathPoints);
    return pathLength;
}

// Measures the crossing chain even when a polyline exists and overwrites a stored length, so
// candidates are compared by their crossings alone.
void TrafficCrossPath::CaculateCrossPathLength() { pathLength = TrafficNavigation::GetPathLenght(path); }

bool TrafficCrossPath::CheckTrafficPath(const TrafficCross* sourceTraffic, const TrafficCross* targetTraffic) const {
    return !path.empty() && path.front().get() == sourceTraffic && path.back().get() == targetTraffic;
}

void TrafficCrossPath::CaculatePath(TrafficNavigationPath& navigation, bool roadPathChanged) {
    TrafficNavigationPoint& S = navigation.sourcePoint;
    TrafficNavigationPoint& T = navigation.targetPoint;
    const bool inv = navigation.supportInverse;
    auto clear_all = [&] {
        startSegmentPath.clear();
        middleSegmentPath.clear();
        endSegmentPath.clear();
        availableCrossList.clear();
        worldPathPoints.clear();
    };
    // Close ends: no route is shown. Ends not attached to a road have none either.
    if (glm::length(S.navigationPosition() - T.navigationPosition()) < TrafficNavigation::staticDistanceThreshold ||
        !S.nearstRoad || !T.nearstRoad) {
        clear_all();
        return;
    }
    auto add = [](Points& list, Spline* road, int from, int to) {
        if (road) TrafficNavigation::AddPointToList(list, road, from, to);
    };
    auto length = [](const Spline* road) { return road ? road->length() : 0.0f; };

    // Which crossings the line really passes.
    const bool ambiguousPair = path.size() == 2 && path[0] && path[0]->AmbiguousConnectedCross(path[1].get());
    // Two crossings joined ambiguously are chosen anew at each rebuild, since the choice below
    // weighs where on their roads the ends lie (tf), which changes as they move.
    if (roadPathChanged || ambiguousPair) {
        availableCrossList = path;
        remove_dead(availableCrossList);
        // A longer chain collapses to its first and last crossing when these two are connected
        // directly and the first also accepts both end roads.
        if (availableCrossList.size() > 2) {
            TrafficCross* first = availableCrossList.front().get();
            TrafficCross* last = availableCrossList.back().get();
            if (first->ConnectedCross(last) && first->ConnectedCross(S.nearstRoad.get(), T.nearstRoad.get()))
                availableCrossList = {availableCrossList.front(), availableCrossList.back()};
        }
        const std::size_t n = availableCrossList.size();
        if (n == 1) {
            if (availableCrossList[0]->ConnectedCross(S.nearstRoad.get(), T.nearstRoad.get()))
                availableCrossList.clear();
        } else if (n == 2 && availableCrossList[0]->AmbiguousConnectedCross(availableCrossList[1].get())) {
            TrafficCross* A = availableCrossList[0].get();
            TrafficCross* B = availableCrossList[1].get();
            const std::vector<Spline*> R = A->ConnectedRoads(B, true);
            if (A->ConnectedCross(S.nearstRoad.get(), T.nearstRoad.get())) {
                if (!R.empty() && A->ConnectedCross(S.nearstRoad.get(), R.front())) {
                    availableCrossList.clear();
                } else {
                    // d is the share of the road between the two ends. With L = 100, d = 0.9 and a
                    // connecting road of 30, the direct way costs 90 and the way round 10 + 30 =
                    // 40, so both crossings stay; with d = 0.5 the direct 50 wins and no crossing
                    // is needed.
                    const float d = std::abs(S.tf - T.tf), L = length(S.nearstRoad.get());
                    if (d * L <= (1 - d) * L + (R.empty() ? 0.0f : R.front()->length())) availableCrossList.clear();
                }
            } else {
                // Cost of going by X: the part of each end's road between the end and X. A source
                // at tf 0.25 on a road of 100 costs 75 when X is at its out end and 25 otherwise;
                // on equal costs B is kept.
                auto cost = [&](const TrafficCross* X) {
                    const float s = X->IsPointOutConnect(S.nearstRoad.get()) ? 1 - S.tf : S.tf;
                    const float t = X->IsPointInConnect(T.nearstRoad.get()) ? T.tf : 1 - T.tf;
                    return s * length(S.nearstRoad.get()) + t * length(T.nearstRoad.get());
                };
                if (cost(A) < cost(B)) availableCrossList.pop_back();
                else availableCrossList.erase(availableCrossList.begin());
            }
        } else if (n >= 2) {
            // P and Q are read before anything is removed. With two crossings P is the first and Q
            // the last, so when both tests hold the list ends up empty and the route passes no
            // crossing.
            TrafficCross* P = availableCrossList[n - 2].get();
            TrafficCross* Q = availableCrossList[1].get();
            if (T.ConnectedCross(P)) availableCrossList.pop_back();
            if (S.ConnectedCross(Q) && !availableCrossList.empty()) availableCrossList.erase(availableCrossList.begin());
        }
    }

    startSegmentPath.clear();
    endSegmentPath.clear();
    // The middle leg is otherwise kept from the last rebuild, but it has no meaning with fewer
    // than two crossings.
    if (availableCrossList.size() <= 1) middleSegmentPath.clear();

    // The end legs.
    const std::size_t count = availableCrossList.size();
    if (count == 0) {
        TrafficCross* C = S.nearstCross.get();
        const bool sIn = C && C->IsPointInConnect(S.nearstRoad.get());
        const bool tIn = C && C->IsPointInConnect(T.nearstRoad.get());
        Spline* troad = T.nearstRoad.get();
        const int tb = T.pointIndexBackward();
        // Finds the source's place on the target's road, so that both ends can be compared by tf
        // and point index on one road.
        auto project = [&](float& tf, SplineControlPoint*& g) {
            Vector3 at(0, 0, 0);
            g = TrafficNavigationRoadAdapter::GetNearestPoint(troad, S.navigationPosition(), at, tf);
            if (g && TrafficNavigation::staticUseInveRoadPoint) S.FreshInverRoadInfo(g, at, tf);
        };
        if (sIn != tIn) {
            if (inv) {
                float tf = 0;
                SplineControlPoint* g = nullptr;
                project(tf, g);
                const int gi = IndexOf(g);
                if (tf <= T.tf) {
                    // The guard matters because AddPointToList walks backwards when the start
                    // exceeds the end: with gi = 3 and tb = 3 it would add points 4 and 3. With gi
                    // = 2 and tb = 5 it adds 3, 4 and 5.
                    if (tb >= gi + 1) add(startSegmentPath, troad, gi + 1, tb);
                } else if (gi >= tb + 1) {
                    add(startSegmentPath, troad, gi, tb + 1);
                }
            } else {
                add(startSegmentPath, S.nearstRoad.get(), S.pointIndexBackward() + 1, -1);
                add(startSegmentPath, troad, 0, tb);
            }
        } else {
            float tf = S.tf;
            SplineControlPoint* g = S.nearstControlPoint.get();
            if (S.nearstRoad.get() != troad) project(tf, g);
            const int gi = IndexOf(g);
            if (tf <= T.tf) {
                if (tb >= gi + 1) add(startSegmentPath, troad, gi + 1, tb);
            } else if (inv) {
                if (gi >= tb + 1) add(startSegmentPath, troad, gi, tb + 1);
            } else {
                // The target lies behind and going against the road is not allowed: go to the end
                // of this road, along the inverse road, then forward from the start of the
                // target's road.
                add(startSegmentPath, S.nearstRoad.get(), S.pointIndexBackward() + 1, -1);
                add(startSegmentPath, S.GetInverseConnectedRoad(), 0, -1);
                add(startSegmentPath, troad, 0, tb);
            }
        }
    } else {
        TrafficCross* F = availableCrossList.front().get();
        TrafficCross* L = availableCrossList.back().get();
        Spline* sroad = S.nearstRoad.get();
        Spline* troad = T.nearstRoad.get();
        // With a single crossing both legs go into startSegmentPath in travel order, and
        // endSegmentPath stays empty.
        Points& targetLeg = count == 1 ? startSegmentPath : endSegmentPath;
        Spline* sInverse = count == 1 ? S.GetInverseConnectedRoad()
                                      : F->GetInverseConnectedRoad(sroad, F->IsPointInConnect(sroad));
        // Source leg: along its road into the first crossing.
        if (F->IsPointOutConnect(sroad)) {
            add(startSegmentPath, sroad, S.pointIndexBackward() + 1, -1);
        } else if (inv) {
            add(startSegmentPath, sroad, S.pointIndexBackward(), 0);
        } else {
            add(startSegmentPath, sroad, S.pointIndexBackward() + 1, -1);
            add(startSegmentPath, sInverse, 0, -1);
        }
        // Target leg: out of the last crossing along the target's road.
        Spline* tInverse = count == 1 ? T.GetInverseConnectedRoad()
                                      : L->GetInverseConnectedRoad(troad, L->IsPointInConnect(troad));
        if (L->IsPointInConnect(troad)) {
            add(targetLeg, troad, 0, T.pointIndexBackward());
        } else if (inv) {
            add(targetLeg, troad, -1, T.pointIndexBackward() + 1);
        } else {
            add(targetLeg, tInverse, 0, -1);
            add(targetLeg, troad, 0, T.pointIndexBackward());
        }
    }

    // The middle leg, between the crossings.
    if (roadPathChanged) {
        middleSegmentPath.clear();
        for (std::size_t i = 1; i < availableCrossList.size(); ++i) {
            const std::vector<Spline*> roads =
                availableCrossList[i - 1]->ConnectedRoads(availableCrossList[i].get(), true);
            if (!roads.empty()) add(middleSegmentPath, roads.front(), 0, -1);
        }
    }

    // The polyline.
    worldPathPoints.clear();
    // With no leg at all and both road points close together, the roads add nothing: the line then
    // runs straight between the two ends themselves.
    const bool blocked = startSegmentPath.empty() && middleSegmentPath.empty() && endSegmentPath.empty() &&
                         glm::length(S.nearstWorldPosition - T.nearstWorldPosition) <=
                             TrafficNavigation::staticDistanceThreshold;
    if (TrafficNavigation::staticShowBlockToRoadPath || blocked) worldPathPoints.push_back(S.navigationPosition());
    if (!blocked) TrafficNavigation::AddPointToList(worldPathPoints, S.nearstWorldPosition, 1);
    TrafficNavigation::AddPointToList(worldPathPoints, startSegmentPath);
    TrafficNavigation::AddPointToList(worldPathPoints, middleSegmentPath);
    TrafficNavigation::AddPointToList(worldPathPoints, endSegmentPath);
    if (!blocked) TrafficNavigation::AddPointToList(worldPathPoints, T.nearstWorldPosition, 1);
    if (blocked || TrafficNavigation::staticShowBlockToRoadPath)
        TrafficNavigation::AddPointToList(worldPathPoints, T.navigationPosition(), 1);
    if (navigation.cullInversePointFlag)
        TrafficNavigation::CullInversePoint(worldPathPoints, TrafficNavigation::staticLaneWidth,
                                            TrafficNavigation::staticCullInverseThreshold);
}
