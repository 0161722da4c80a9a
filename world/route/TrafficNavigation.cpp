/*
 * Keeps route requests between two transforms, and the lines drawn for them, up to date. An update
 * attaches a moved end to its nearest road and crossing, then either searches crossing chains
 * again or just rebuilds the current polyline. Chains come from crossPathList, a table of earlier
 * results, or from a shortest-path search over graph_, which is built once roads and crossings are
 * set up. Cached chains are shared objects holding one polyline each, so ranking them for a
 * request without reverse driving rebuilds them first. The static values are copies of the
 * component's fields that the path code reads.
 */
#include "world/route/TrafficNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <string>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "engine/time/TimeState.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficCrossPointInfo.h"
#include "world/route/TrafficNavigationRoadAdapter.h"
#include "world/route/TrafficNavigationSpecialArea.h"
#include "world/route/TrafficNavigationSpecialRoads.h"

ENGINE_CLASS(TrafficNavigation, engine::Behaviour, "TrafficNavigation") {
    c.method("ToggleNavigation", static_cast<void (TrafficNavigation::*)()>(&TrafficNavigation::ToggleNavigation));
    c.field("closeDistanceThreshold", &TrafficNavigation::closeDistanceThreshold);
    c.field("cullInverseThreshold", &TrafficNavigation::cullInverseThreshold);
    c.field("singleLaneWidth", &TrafficNavigation::singleLaneWidth);
    c.field("nearCrossCount", &TrafficNavigation::nearCrossCount);
    c.field("showBlockToRoadPath", &TrafficNavigation::showBlockToRoadPath);
    c.field("useInveRoadPoint", &TrafficNavigation::useInveRoadPoint);
    c.field("pointRecaculateMoveOffset", &TrafficNavigation::pointRecaculateMoveOffset);
    c.field("supportInverse", &TrafficNavigation::supportInverse);
    c.field("cullInversePointFlag", &TrafficNavigation::cullInversePointFlag);
    c.field("forceAllCrossTimeInterval", &TrafficNavigation::forceAllCrossTimeInterval);
    c.field("forceAllCrossTimeLeft", &TrafficNavigation::forceAllCrossTimeLeft);
}

float TrafficNavigation::staticDistanceThreshold = 10;
float TrafficNavigation::staticCullInverseThreshold = 30;
float TrafficNavigation::staticLaneWidth = 3.5f;
int TrafficNavigation::staticNearCrossCount = 10;
bool TrafficNavigation::staticShowBlockToRoadPath = false;
bool TrafficNavigation::staticUseInveRoadPoint = true;

namespace {

using engine::Ref;
using engine::Spline;
using engine::SplineControlPoint;
using engine::Vector3;

// The shared scratch lists of the lookups.
std::vector<Ref<TrafficCross>> tempEmptyCrossList;
std::vector<Ref<TrafficNavigationSpecialRoads>> cacheInRangeRoads;
std::vector<Ref<TrafficNavigationSpecialArea>> cacheInRangeAreas;

// The shared values start at their defaults in every run of the game.
engine::StaticReset reset_shared([] {
    TrafficNavigation::staticDistanceThreshold = 10;
    TrafficNavigation::staticCullInverseThreshold = 30;
    TrafficNavigation::staticLaneWidth = 3.5f;
    TrafficNavigation::staticNearCrossCount = 10;
    TrafficNavigation::staticShowBlockToRoadPath = false;
    TrafficNavigation::staticUseInveRoadPoint = true;
    tempEmptyCrossList.clear();
    cacheInRangeRoads.clear();
    cacheInRangeAreas.clear();
});

// Distance on the ground plane, height ignored: (0, 5, 0) to (3, 0, 4) gives 5.
float Flat(const Vector3& a, const Vector3& b) {
    const Vector3 d(a.x - b.x, 0, a.z - b.z);
    return glm::length(d);
}

// The shortest road from a to b in one direction, without the graph's error line.
const Spline* ShortestRoad(const TrafficCross* a, const TrafficCross* b, bool forward) {
    // Looks through the links at a whose road has b at its far end; pointInList serves the forward
    // direction and pointOutList the opposite one. On equal lengths the first found stays.
    const Spline* best = nullptr;
    for (const RoadDirection& d : a->directions)
        for (const auto& link : forward ? d.pointInList : d.pointOutList) {
            if (!link) continue;
            SplineControlPoint* point = link->controlPoint();
            Spline* road = point ? point->spline() : nullptr;
            if (!road || TrafficCross::GetTrafficCross(road, !forward) != b) continue;
            if (!best || road->length() < best->length()) best = road;
        }
    return best;
}

template <class T>
void CollectBelow(engine::Transform* parent, std::vector<Ref<T>>& list) {
    // Without a parent the list stays as it was; it is not emptied.
    if (!parent) return;
    list.clear();
    // Objects active in the scene; road splines are switched off once started.
    for (T* item : parent->game_object()->get_components_in_children<T>()) list.emplace_back(item);
}

} // namespace

// ---------------------------------------------------------------- requests

TrafficNavigationPath* TrafficNavigation::AddNavigation(engine::Transform* source, engine::Transform* target,
                                                        NavigationOption option) {
    if (!source || !target) {
        engine::log_error("Error: Empty Targets ", this);
        return nullptr;
    }
    // Asking again for a listed pair only changes the option and returns the same object.
    if (TrafficNavigationPath* existing = GetNavigationPath(source, target)) {
        existing->navigationOption = option;
        return existing;
    }
    auto navigation = std::make_shared<TrafficNavigationPath>(this, source, target);
    // The settings are copied into the request once, so later changes to the component's fields do
    // not reach requests that already exist.
    navigation->sourcePoint.moveOffset = pointRecaculateMoveOffset;
    navigation->targetPoint.moveOffset = pointRecaculateMoveOffset;
    navigation->supportInverse = supportInverse;
    navigation->cullInversePointFlag = cullInversePointFlag;
    navigation->worldNavigation = TrafficWorldNavigationItems::CopyOf(worldNavigationPathConfigure);
    navigation->mapNavigation = TrafficMapNavigationItems::CopyOf(mapNavigationPathConfigure);
    UpdateNavigation(navigation.get(), crossSearchType);
    targetNavigationList.push_back(navigation);
    navigation->navigationOption = option;
    return navigation.get();
}

TrafficNavigationPath* TrafficNavigation::ChangeNavigationPoint(TrafficNavigationPath* navigation,
                                                                engine::Transform* newSource,
                                                                engine::Transform* newTarget) {
    if (!navigation) return nullptr;
    // A null argument leaves that end as it is. The pair may now equal that of another request,
    // which DeleteNavigation by pair allows for.
    if (newSource) navigation->sourcePoint.point = newSource;
    if (newTarget) navigation->targetPoint.point = newTarget;
    UpdateNavigation(navigation, crossSearchType);
    return navigation;
}

TrafficNavigationPath* TrafficNavigation::ChangeNavigationMapParent(TrafficNavigationPath* navigation, RouteMap* map,
                                                                    engine::Component* mapOwner) {
    if (!navigation) return nullptr;
    navigation->mapNavigation.SetMap(map, mapOwner);
    UpdateNavigation(navigation, crossSearchType);
    return navigation;
}

void TrafficNavigation::DeleteNavigation(engine::Transform* source, engine::Transform* target) {
    const std::size_t n = targetNavigationList.size();
    // Several requests can share a pair, so the lookup repeats as often as the list was long; once
    // no match is left, the null result makes the call do nothing.
    for (std::size_t i = 0; i < n; ++i) DeleteNavigation(GetNavigationPath(source, target));
}

void TrafficNavigation::DeleteNavigation(TrafficNavigationPath* navigation) {
    if (!navigation) return;
    // Cleared before the erase, which may drop the last owner; the caller's pointer must not be
    // used afterwards.
    navigation->ClearNavigationPath();
    auto it = std::find_if(targetNavigationList.begin(), targetNavigationList.end(),
                           [&](const TrafficNavigationPathPtr& p) { return p.get() == navigation; });
    if (it != targetNavigationList.end()) targetNavigationList.erase(it);
}

TrafficNavigationPath* TrafficNavigation::GetNavigationPath(engine::Transform* source,
                                                            engine::Transform* target) const {
    for (const auto& p : targetNavigationList)
        if (p->sourcePoint.point.refers_to(source) && p->targetPoint.point.refers_to(target)) return p.get();
    return nullptr;
}

void TrafficNavigation::ToggleNavigation() { ToggleNavigation(!enabled()); }

void TrafficNavigation::ToggleNavigation(bool flag) {
    set_enabled(flag);
    // Switching on uses the wide scope, as the ends may have moved far meanwhile; switching off
    // clears the drawn routes but keeps the requests, so they come back later.
    if (flag) {
        for (const auto& p : targetNavigationList) UpdateNavigation(p.get(), TrafficCrossSearchOption::AllCross);
    } else {
        for (const auto& p : targetNavigationList) p->ClearNavigationPath();
    }
}

// ----------------------------------------------------------------- set-up

void TrafficNavigation::start() { InitTraffic(); }

// Order matters: roads are measured first, then crossings set up, then special areas, which
// receive the crossing list, and last the graph, which reads road lengths and neighbour lists. The
// names carry the list index, and empty slots keep their number.
void TrafficNavigation::InitTraffic() {
    const bool playing = engine::application().is_playing;
    for (std::size_t i = 0; i < trafficRoads.size(); ++i) {
        Spline* road = trafficRoads[i].get();
        if (!road) continue;
        road->game_object()->set_name("TrafficRoad_" + std::to_string(i));
        road->set_dirty();
        road->recompute();
        if (playing) road->set_enabled(false);
    }
    for (std::size_t i = 0; i < crossList.size(); ++i) {
        TrafficCross* cross = crossList[i].get();
        if (!cross) continue;
        cross->game_object()->set_name("TrafficCross_" + std::to_string(i));
        cross->InitTrafficCross();
    }
    for (std::size_t j = 0; j < specialAreaRoadList.size(); ++j) {
        TrafficNavigationSpecialRoads* area = specialAreaRoadList[j].get();
        if (!area) continue;
        area->game_object()->set_name("SpecialRoads_" + std::to_string(j));
        area->Init(crossList);
    }
    BuildSearchGraph();
}

void TrafficNavigation::FreshRoadList() { CollectBelow(roadParent.get(), trafficRoads); }
void TrafficNavigation::FreshCrossList() { CollectBelow(crossParent.get(), crossList); }
void TrafficNavigation::FreshSpecialRoadList() { CollectBelow(specialAreaRoadParent.get(), specialAreaRoadList); }
void TrafficNavigation::FreshSpecialNavigationArea() {
    CollectBelow(specialNavigationAreaParent.get(), specialNavigationAreaList);
}

void TrafficNavigation::GetRoadsAndCross() {
    FreshRoadList();
    FreshCrossList();
    FreshSpecialRoadList();
    FreshSpecialNavigationArea();
}

// ----------------------------------------------------------------- update

void TrafficNavigation::update() {
    // With no roads or no requests the timer and the shared values below also stand still.
    if (trafficRoads.empty() || targetNavigationList.empty()) return;
    TrafficCrossSearchOption option = crossSearchType;
    if (forceAllCrossTimeLeft > 0) forceAllCrossTimeLeft -= engine::Time::delta_time();
    // Widens the search at intervals: with an interval of 2, the configured scope is used until 2
    // seconds have run down, then one update uses AllCross. An interval of 0 makes that happen at
    // each update.
    if (forceAllCrossTimeLeft <= 0) {
        forceAllCrossTimeLeft = forceAllCrossTimeInterval;
        option = TrafficCrossSearchOption::AllCross;
    }
    // A request may be deleted by what a redraw touches: walk a copy.
    const std::vector<TrafficNavigationPathPtr> requests = targetNavigationList;
    // The copy owns the requests too, so one deleted during the loop stays valid until the loop is
    // over.
    for (const auto& p : requests) UpdateNavigation(p.get(), option);
    // Copied after the redraw, so a changed field takes effect from the next update.
    staticDistanceThreshold = closeDistanceThreshold;
    staticCullInverseThreshold = cullInverseThreshold;
    staticLaneWidth = singleLaneWidth;
    staticNearCrossCount = nearCrossCount;
    staticShowBlockToRoadPath = showBlockToRoadPath;
    staticUseInveRoadPoint = useInveRoadPoint;
}

void TrafficNavigation::UpdateNavigation(TrafficNavigationPath* navigation, TrafficCrossSearchOption option) {
    if (!navigation) {
        engine::log_error("Error: Null Navigation", this);
        return;
    }
    if (navigation->IsNullPoint()) {
        navigation->ClearNavigationPath();
        engine::log_error("Error: Null Navigation Point", this);
        return;
    }
    // Both ends are tested before either is attached again. A crossing error widens the search to
    // AllCross whatever scope was asked for.
    const bool crossError = navigation->CheckPointCrossError();
    const bool sourceMoved = navigation->sourcePoint.CheckPositionChange();
    const bool targetMoved = navigation->targetPoint.CheckPositionChange();
    const TrafficCrossSearchOption use = crossError ? TrafficCrossSearchOption::AllCross : option;
    if (sourceMoved) UpdateNavigationPoint(navigation->sourcePoint, use);
    if (targetMoved) UpdateNavigationPoint(navigation->targetPoint, use);
    // A new search is needed when there is no route yet or the crossing or road of an end changed;
    // otherwise the chain stands and only the line is rebuilt for the new positions.
    if (navigation->matchPaths.empty() || navigation->CheckNavigationCrossChange() ||
        navigation->CheckNavigationRoadChange()) {
        UpdateNearstPath(*navigation);
    } else {
        ++navigation->rebuildCount;
        navigation->CaculatePath(false);
    }
    if (sourceMoved) navigation->sourcePoint.FreshInfo();
    if (targetMoved) navigation->targetPoint.FreshInfo();
}

// Collects up to four candidate chains. Without reverse driving the nearest crossing need not give
// the shortest drive, so the crossing that ConnectedCross() names for each end is tried as well,
// in all combinations, and the built lines are compared.
void TrafficNavigation::UpdateNearstPath(TrafficNavigationPath& navigation) {
    ++navigation.searchCount;
    navigation.matchPaths.clear();
    TrafficCross* source = navigation.sourcePoint.nearstCross.get();
    TrafficCross* target = navigation.targetPoint.nearstCross.get();
    auto add = [&](TrafficCross* from, TrafficCross* to) {
        if (!from || !to) return;
        // Any count above zero allows a search; the 10 sets no limit on the chain.
        if (TrafficCrossPathPtr found = SearchNearstCrossPath(from, to, 10)) navigation.matchPaths.push_back(found);
    };
    add(source, target);
    if (!navigation.supportInverse) {
        TrafficCross* sourceOther = navigation.sourcePoint.ConnectedCross();
        TrafficCross* targetOther = navigation.targetPoint.ConnectedCross();
        add(sourceOther, target);
        add(source, targetOther);
        add(sourceOther, targetOther);
    }
    // Moves the shortest candidate to the front of matchPaths, which the next call takes.
    GetNearstCrossPath(navigation, navigation.matchPaths, false);
    navigation.CaculatePath(navigation.matchPaths.empty() ? nullptr : navigation.matchPaths.front(),
                            navigation.supportInverse);
}

// ------------------------------------------------------------- attachment

void TrafficNavigation::UpdateNavigationPoint(TrafficNavigationPoint& point, TrafficCrossSearchOption option) {
    if (!point.point) return;
    Vector3 nearest(0, 0, 0);
    float tf = 0;
    Spline* road = nullptr;
    // Special roads come first: inside such an area its own crossings and roads are used and the
    // search scope plays no part.
    point.specialRoad = CheckSpeicalAreaRange(specialAreaRoadList, point.PointPosition());
    if (TrafficNavigationSpecialRoads* area = point.specialRoad.get()) {
        point.nearRangeCrossList = area->connectCrossList;
        point.nearstCross = area->GetNearstCross(point.PointPosition());
        road = area->GetNearstRoad(point.PointPosition(), nearest, tf);
    } else {
        point.specialArea = CheckSpeicalAreaRange(specialNavigationAreaList, point.PointPosition());
        const Vector3 from = point.navigationPosition();
        GetNearstCross(point.nearRangeCrossList, crossList, from, staticNearCrossCount);
        point.nearstCross = point.nearRangeCrossList.empty() ? nullptr : point.nearRangeCrossList.front().get();
        if (option == TrafficCrossSearchOption::NearCross)
            road = GetNearstRoad(point.nearstCross.get(), from, nearest, tf);
        // The nearest crossing may offer no road towards the end: then the
        // near crossings are all looked at, as in the wide scope.
        if (option == TrafficCrossSearchOption::AllCross || !road) {
            road = GetNearstRoad(point.nearRangeCrossList, from, nearest, tf);
            // The road may belong to another crossing than the nearest one. The crossing is then
            // taken from the half of the road the end lies on: tf 0.3 picks the crossing at one
            // road end, tf 0.7 the one at the other.
            if (road && point.nearstCross && !point.nearstCross->ConnectedRoads(road))
                point.nearstCross = TrafficCross::GetTrafficCross(road, tf <= 0.5f);
        }
    }
    if (!road) return;  // not attachable here: the end keeps counting as moved
    point.nearstRoad = road;
    point.nearstWorldPosition = nearest;
    point.tf = tf;
    point.nearstControlPoint = TrafficNavigationRoadAdapter::TfToSegment(road, tf);
}

void TrafficNavigation::GetNearstCross(std::vector<Ref<TrafficCross>>& targetList,
                                       const std::vector<Ref<TrafficCross>>& rangeCrossList, const Vector3& position,
                                       int count) {
    // Works on a shared scratch copy, so the source list is untouched, but the function must not
    // be entered twice at a time.
    tempEmptyCrossList = rangeCrossList;
    remove_dead(tempEmptyCrossList);
    targetList.clear();
    const int size = static_cast<int>(tempEmptyCrossList.size());
    // The empty case is split off because clamp needs its upper bound to be at least its lower
    // one. A count of zero still yields one crossing.
    count = size == 0 ? 0 : std::clamp(count, 1, size);
    while (static_cast<int>(targetList.size()) < count && !tempEmptyCrossList.empty()) {
        std::size_t best = 0;
        float best_d = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < tempEmptyCrossList.size(); ++i) {
            const float d = glm::length(tempEmptyCrossList[i]->transform()->position() - position);
            if (d < best_d) best_d = d, best = i;
        }
        targetList.push_back(tempEmptyCrossList[best]);
        tempEmptyCrossList.erase(tempEmptyCrossList.begin() + static_cast<std::ptrdiff_t>(best));
        // The sum of both lists stays at size, so this holds only if everything was asked for.
        // With 5 crossings and a count of 10, clamped to 5, the nearest is picked and the other 4
        // follow in list order, unsorted; with 20 crossings the 10 nearest come out sorted.
        if (count == static_cast<int>(targetList.size() + tempEmptyCrossList.size())) {
            targetList.insert(targetList.end(), tempEmptyCrossList.begin(), tempEmptyCrossList.end());
            tempEmptyCrossList.clear();
        }
    }
}

TrafficCross* TrafficNavigation::GetNearstCross(const std::vector<Ref<TrafficCross>>& targetCrossList,
                                                const Vector3& position) {
    TrafficCross* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (const auto& c : targetCrossList) {
        if (!c) continue;
        const float d = glm::length(c->transform()->position() - position);
        if (d < best_d) best_d = d, best = c.get();
    }
    return best;
}

Spline* TrafficNavigation::GetNearstRoad(TrafficCross* cross, const Vector3& position, Vector3& nearstWorldPosition,
                                         float& tf) {
    if (!cross) return nullptr;
    Spline* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    // Roads leading away from the position are passed over: the direction from crossing to
    // position is compared on the ground with the direction in which a road leaves the crossing.
    Vector3 to_end = position - cross->transform()->position();
    to_end.y = 0;
    for (const RoadDirection& d : cross->directions)
        for (const auto& link : d.allPoints) {
            if (!link) continue;
            SplineControlPoint* point = link->controlPoint();
            Spline* road = point ? point->spline() : nullptr;
            if (!road) continue;
            Vector3 along = point->forward();
            // At a road's last point forward leads out of the road, so it is turned to point back
            // into it. A position due north of the crossing thus keeps a road leaving due east (90
            // degrees) and drops one leaving south-east (135).
            if (!point->is_first()) along = -along;
            along.y = 0;
            if (engine::math::angle(to_end, along) > 90.0f) continue;
            Vector3 at(0, 0, 0);
            const float t = TrafficNavigationRoadAdapter::GetNearestPointTF(road, position, at);
            if (t < 0) continue;
            const float dist = glm::length(at - position);
            // The outputs are written only with a better road, so they keep the caller's values
            // when null is returned.
            if (dist < best_d) best_d = dist, best = road, nearstWorldPosition = at, tf = t;
        }
    return best;
}

Spline* TrafficNavigation::GetNearstRoad(const std::vector<Ref<TrafficCross>>& crosses, const Vector3& position,
                                         Vector3& nearstWorldPosition, float& tf) {
    Spline* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (const auto& c : crosses) {
        Vector3 at(0, 0, 0);
        float t = 0;
        Spline* road = GetNearstRoad(c.get(), position, at, t);
        if (!road) continue;
        const float dist = glm::length(at - position);
        if (dist < best_d) best_d = dist, best = road, nearstWorldPosition = at, tf = t;
    }
    return best;
}

Spline* TrafficNavigation::GetNearstRoad(const std::vector<Ref<Spline>>& roads, const Vector3& position,
                                         Vector3& nearstWorldPosition, float& tf) {
    Spline* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (const auto& r : roads) {
        if (!r) continue;
        Vector3 at(0, 0, 0);
        const float t = TrafficNavigationRoadAdapter::GetNearestPointTF(r.get(), position, at);
        if (t < 0) continue;
        const float dist = glm::length(at - position);
        if (dist < best_d) best_d = dist, best = r.get(), nearstWorldPosition = at, tf = t;
    }
    return best;
}

// ---------------------------------------------------------- special areas

TrafficNavigationSpecialRoads* TrafficNavigation::CheckSpeicalAreaRange(
    const std::vector<Ref<TrafficNavigationSpecialRoads>>& allAreaList, const Vector3& position) {
    // Cleared first, so it holds at most the area returned by the last call; the first match in
    // list order wins.
    cacheInRangeRoads.clear();
    for (const auto& area : allAreaList)
        if (area && area->CheckInArea(position, true)) {
            cacheInRangeRoads.push_back(area);
            return area.get();
        }
    return nullptr;
}

TrafficNavigationSpecialArea* TrafficNavigation::CheckSpeicalAreaRange(
    const std::vector<Ref<TrafficNavigationSpecialArea>>& allAreaList, const Vector3& position) {
    cacheInRangeAreas.clear();
    for (const auto& area : allAreaList)
        if (area && area->CheckInArea(position, true)) {
            cacheInRangeAreas.push_back(area);
            return area.get();
        }
    return nullptr;
}

// ------------------------------------------------------- path search/cache

int TrafficNavigation::CrossIndex(const TrafficCross* cross) const {
    // The map is used while the list has the size it had when the graph was built. Code that swaps
    // crossings without changing the size must call BuildSearchGraph; after a change of size the
    // slower scan below answers.
    if (graphCrossCount_ == crossList.size()) {
        auto it = crossIndex_.find(cross);
        return it == crossIndex_.end() ? -1 : it->second;
    }
    for (std::size_t i = 0; i < crossList.size(); ++i)
        if (crossList[i].get() == cross) return static_cast<int>(i);
    return -1;
}

void TrafficNavigation::BuildSearchGraph() {
    crossIndex_.clear();
    // Empty slots get no index but still take a place in graph_, so a number means the same
    // crossing in crossList, crossIndex_ and graph_.
    for (std::size_t i = 0; i < crossList.size(); ++i)
        if (crossList[i]) crossIndex_.emplace(crossList[i].get(), static_cast<int>(i));
    graph_.assign(crossList.size(), {});
    for (std::size_t i = 0; i < crossList.size(); ++i) {
        const TrafficCross* a = crossList[i].get();
        if (!a) continue;
        for (const auto& next : a->connectCrossList) {
            auto it = crossIndex_.find(next.get());
            if (!next || it == crossIndex_.end() || next.get() == a) continue;
            // Two neighbours may be joined only by a road in the opposite direction, which then
            // counts with its length; with no road at all the ground distance stands in.
            // GetPathLenght uses the same rule, so both lengths agree.
            const Spline* road = ShortestRoad(a, next.get(), true);
            if (!road) road = ShortestRoad(a, next.get(), false);
            const float length =
                road ? road->length() : Flat(a->transform()->position(), next->transform()->position());
            graph_[i].push_back({it->second, length});
        }
    }
    graphCrossCount_ = crossList.size();
}

TrafficCrossPathPtr TrafficNavigation::GetNearstCrossPath(TrafficCross* sourceTraffic, TrafficCross* targetTraffic) {
    const int n = static_cast<int>(crossList.size());
    const int i = CrossIndex(sourceTraffic);
    const int j = sourceTraffic == targetTraffic ? i : CrossIndex(targetTraffic);
    if (i >= 0 && j >= 0) {
        // CacheCrossPathList fills the table row by row, so a full table holds the pair at i * n +
        // j: with 4 crossings, 2 to 1 is entry 9. Pairs without a path shift later entries, hence
        // the check of the ends and the scan below.
        const long long k = static_cast<long long>(i) * n + j;
        if (k < static_cast<long long>(crossPathList.size())) {
            const TrafficCrossPathPtr& entry = crossPathList[static_cast<std::size_t>(k)];
            if (entry && entry->CheckTrafficPath(sourceTraffic, targetTraffic)) return entry;
        }
    }
    for (const auto& entry : crossPathList)
        if (entry && entry->CheckTrafficPath(sourceTraffic, targetTraffic)) return entry;
    if (sourceTraffic && sourceTraffic == targetTraffic) {
        // A lookup from a crossing to itself adds a one-crossing path to the cache, so this call
        // can change crossPathList.
        auto single = std::make_shared<TrafficCrossPath>(std::vector<Ref<TrafficCross>>{Ref<TrafficCross>(sourceTraffic)});
        crossPathList.push_back(single);
        return single;
    }
    return nullptr;
}

TrafficCrossPathPtr TrafficNavigation::SearchNearstCrossPath(TrafficCross* sourceTraffic, TrafficCross* targetTraffic,
                                                             int mathchCount) {
    if (!sourceTraffic || !targetTraffic) return nullptr;
    if (TrafficCrossPathPtr cached = GetNearstCrossPath(sourceTraffic, targetTraffic)) return cached;
    // The opposite route is reversed instead of searched. The result is a new object that is not
    // stored here, and its length is left unmeasured.
    if (TrafficCrossPathPtr back = GetNearstCrossPath(targetTraffic, sourceTraffic)) {
        std::vector<Ref<TrafficCross>> reversed(back->path.rbegin(), back->path.rend());
        return std::make_shared<TrafficCrossPath>(std::move(reversed));
    }
    // Checked after the cache, so zero or less means cached results only.
    if (mathchCount <= 0) return nullptr;
    if (graphCrossCount_ != crossList.size()) BuildSearchGraph();
    const int source = CrossIndex(sourceTraffic), target = CrossIndex(targetTraffic);
    if (source < 0 || target < 0) return nullptr;

    // The shortest chain by road length (fewest crossings among equals, then
    // the one found first), over the crossings' neighbour lists.
    const std::size_t n = graph_.size();
    struct Label {
        float dist = std::numeric_limits<float>::max();
        int hops = 0;
        int prev = -1;
        bool done = false;
    };
    std::vector<Label> label(n);
    using Item = std::tuple<float, int, long long, int>;  // dist, hops, order found, crossing
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    long long order = 0;
    label[static_cast<std::size_t>(source)].dist = 0;
    open.emplace(0.0f, 0, order++, source);
    while (!open.empty()) {
        const auto [dist, hops, found, at] = open.top();
        open.pop();
        Label& here = label[static_cast<std::size_t>(at)];
        // Improved crossings are queued again rather than updated, so older, longer entries turn
        // up later and are skipped.
        if (here.done) continue;
        here.done = true;
        // Lengths are not negative, so the first time the target is taken out its distance is the
        // shortest.
        if (at == target) break;
        for (const Edge& e : graph_[static_cast<std::size_t>(at)]) {
            Label& next = label[static_cast<std::size_t>(e.to)];
            if (next.done) continue;
            const float d = dist + e.length;
            // Say C is reached directly over 30 and then by way of B over 10 + 15: 25 replaces 30
            // and prev changes to B. At equal distance only a chain with fewer crossings replaces
            // the old one.
            if (d < next.dist || (d == next.dist && hops + 1 < next.hops)) {
                next.dist = d;
                next.hops = hops + 1;
                next.prev = at;
                open.emplace(d, hops + 1, order++, e.to);
            }
        }
    }
    if (!label[static_cast<std::size_t>(target)].done) return nullptr;
    std::vector<Ref<TrafficCross>> chain;
    for (int at = target; at >= 0; at = label[static_cast<std::size_t>(at)].prev) {
        chain.emplace_back(crossList[static_cast<std::size_t>(at)]);
        if (at == source) break;
    }
    std::reverse(chain.begin(), chain.end());
    auto path = std::make_shared<TrafficCrossPath>(std::move(chain));
    path->pathLength = label[static_cast<std::size_t>(target)].dist;
    if (path->pathLength <= 0) path->pathLength = -1;
    return path;
}

void TrafficNavigation::AddNearstCrossPath(const TrafficCrossPathPtr& crossPath) {
    if (!crossPath || crossPath->path.empty()) return;
    // The first path stored for a pair of ends stays. For a single crossing the lookup itself
    // stores one, so nothing is added twice.
    if (GetNearstCrossPath(crossPath->path.front().get(), crossPath->path.back().get())) return;
    crossPathList.push_back(crossPath);
}

void TrafficNavigation::CacheCrossPathList() {
    crossPathList.clear();
    for (const auto& c : crossList)
        if (c) c->InitTrafficCross();
    BuildSearchGraph();
    // The nesting gives the row order GetNearstCrossPath counts on, and once a to b is stored, b
    // to a is made by reversing it.
    for (const auto& a : crossList)
        for (const auto& b : crossList) {
            if (!a || !b) continue;
            if (TrafficCrossPathPtr found = SearchNearstCrossPath(a.get(), b.get(), 10)) AddNearstCrossPath(found);
            else engine::log_error("Can not find cross path : " + a->name() + " --> " + b->name(), this);
        }
}

void TrafficNavigation::GetNearstCrossPath(TrafficNavigationPath& navigation, std::vector<TrafficCrossPathPtr>& pathList,
                                           bool clearList) {
    // When the list is the request's own, it is only reordered; a foreign list instead gives up
    // its best entries to matchPaths.
    const bool own = &pathList == &navigation.matchPaths;
    int keep = navigation.matchPathCount;
    if (clearList && !own) navigation.matchPaths.clear();
    const std::size_t before = navigation.matchPaths.size();
    keep = pathList.empty() ? 0 : std::clamp(keep, 1, static_cast<int>(pathList.size()));
    for (const auto& p : pathList) {
        if (!p) continue;
        if (navigation.supportInverse) {
            // With reverse driving the chains are compared by length between crossings. Otherwise
            // each is built for this request, since the end legs can decide, and -1 makes
            // GetLength measure that line rather than return a length from an earlier request.
            p->CaculateCrossPathLength();
        } else {
            p->CaculatePath(navigation, true);
            p->pathLength = -1;
        }
    }
    if (own) {
        const int best = GetNearstCrossPathIndex(pathList);
        // Brings the best to the front and keeps the others in order: A, B, C with best 2 becomes
        // C, A, B.
        if (best > 0) std::rotate(pathList.begin(), pathList.begin() + best, pathList.begin() + best + 1);
        return;
    }
    // Takes the shortest out one at a time, up to matchPathCount clamped to the list's size; -1
    // ends it when just null entries remain.
    while (navigation.matchPaths.size() < before + static_cast<std::size_t>(keep) && !pathList.empty()) {
        const int best = GetNearstCrossPathIndex(pathList);
        if (best < 0) break;
        navigation.matchPaths.push_back(pathList[static_cast<std::size_t>(best)]);
        pathList.erase(pathList.begin() + best);
    }
}

TrafficCrossPathPtr TrafficNavigation::GetNearstCrossPath(std::vector<TrafficCrossPathPtr>& pathList) {
    const int i = GetNearstCrossPathIndex(pathList);
    return i < 0 ? nullptr : pathList[static_cast<std::size_t>(i)];
}

// Gives -1 for an empty list or one of nulls. Measuring stores the length in the path, which other
// requests may share.
int TrafficNavigation::GetNearstCrossPathIndex(std::vector<TrafficCrossPathPtr>& pathList) {
    int best = -1;
    float best_length = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pathList.size(); ++i) {
        if (!pathList[i]) continue;
        const float l = pathList[i]->GetLength();
        if (l < best_length) best_length = l, best = static_cast<int>(i);
    }
    return best;
}

float TrafficNavigation::GetPathLenght(const std::vector<Vector3>& points) {
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += Flat(points[i - 1], points[i]);
    return sum;
}

float TrafficNavigation::GetPathLenght(const std::vector<Ref<TrafficCross>>& crosses) {
    float sum = 0;
    for (std::size_t i = 1; i < crosses.size(); ++i) {
        const TrafficCross* a = crosses[i - 1].get();
        const TrafficCross* b = crosses[i].get();
        // A crossing that is gone drops the legs touching it from the sum.
        if (!a || !b) continue;
        const Spline* road = ShortestRoad(a, b, true);
        if (!road) road = ShortestRoad(a, b, false);
        sum += road ? road->length() : Flat(a->transform()->position(), b->transform()->position());
    }
    return sum;
}

// --------------------------------------------------------- polyline points

void TrafficNavigation::AddPointToList(std::vector<Ref<SplineControlPoint>>& list, Spline* road, int startIndex,
                                       int endIndex) {
    if (!road) {
        engine::log_error("Add Point List Error: no road");
        return;
    }
    const int last = road->control_point_count() - 1;
    if (endIndex == -1) endIndex = last;
    if (startIndex == -1) startIndex = last;
    // The order of the indices sets the direction: 5 to 2 adds 5, 4, 3, 2.
    const int step = endIndex - startIndex >= 0 ? 1 : -1;
    // Only the bounds are clamped, not the start. On a road with last = 4, a start of 5 and an end
    // of 4 adds nothing, which lets callers pass the index after the last point.
    const int lo = std::max(std::min(startIndex, endIndex), 0), hi = std::min(std::max(startIndex, endIndex), last);
    for (int i = startIndex; i >= lo && i <= hi; i += step) list.emplace_back(road->control_point(i));
}

void TrafficNavigation::AddPointToList(std::vector<Vector3>& list, const Vector3& position, float minOffset) {
    if (list.empty() || glm::length(list.back() - position) >= minOffset) list.push_back(position);
}

void TrafficNavigation::AddPointToList(std::vector<Vector3>& list,
                                       const std::vector<Ref<SplineControlPoint>>& segmentList) {
    bool first = true;
    for (const auto& p : segmentList) {
        if (!p) continue;
        // Only the joint with the previous leg is tested for a near repeat; within a leg the
        // points are taken as they are.
        if (first) AddPointToList(list, p->world_position(), 1);
        else list.push_back(p->world_position());
        first = false;
    }
}

void TrafficNavigation::CullInversePoint(std::vector<Vector3>& list, float laneWidth, float cullDistanceThreshold) {
    auto doubles_back = [&](const Vector3& p0, const Vector3& p1, const Vector3& p2) {
        const float d01 = glm::length(p1 - p0), d12 = glm::length(p2 - p1);
        if (!(d01 < cullDistanceThreshold && d12 < cullDistanceThreshold)) return false;
        if (d01 < laneWidth) return true;
        // p1 overshoots p2: with p0 at 0, p1 at 10 and p2 at 4 on a line, 6 is more than 4, so p1
        // goes.
        if (glm::length(p1 - p2) > glm::length(p0 - p2)) return true;
        // 180 degrees is straight on, so under 135 means a turn sharper than 45.
        return engine::math::angle(p0 - p1, p2 - p1) < 135.0f;
    };
    // Only the second point and the last but one are tested, where the line joins the road near an
    // end. The size is read again afterwards, so three points cannot lose two.
    if (list.size() > 2 && doubles_back(list[0], list[1], list[2])) list.erase(list.begin() + 1);
    const std::size_t n = list.size();
    if (n >= 3 && doubles_back(list[n - 1], list[n - 2], list[n - 3])) list.erase(list.end() - 2);
}

void TrafficNavigation::RemoveStraightPoints() {
    for (const auto& r : trafficRoads) RemoveStraightPoints(r.get(), 1);
}

void TrafficNavigation::RemoveStraightPoints(Spline* road, float maxAngle) {
    if (!road) return;
    // i stays put after a removal, as the next point has moved into its place. The first and last
    // points are never tested, so the road keeps its ends.
    for (int i = 1; i + 1 < road->control_point_count();) {
        const Vector3 prev = road->control_point(i - 1)->local_position();
        const Vector3 here = road->control_point(i)->local_position();
        const Vector3 next = road->control_point(i + 1)->local_position();
        if (engine::math::angle(here - prev, next - here) <= maxAngle) road->remove_control_point(i);
        else ++i;
    }
    road->recompute();
}

void TrafficNavigation::DestroyObject(engine::Object* obj) {
    if (!obj) return;
    // During play the engine's normal destroy is used; outside play the object goes at once.
    if (engine::application().is_playing) engine::destroy(obj);
    else engine::destroy_immediate(obj);
}
