/*
 * Answers the questions of a route search about one crossing: its neighbours, the roads to and
 * from them, and the road back. connectCrossList and roads are caches that InitTrafficCross
 * gathers from directions, and queries built on Holds find nothing in them before it has run. The
 * queries for roads towards a given crossing go through directions instead and ask GetTrafficCross
 * what lies at a road's other end. Neighbours and roads are compared by identity, not by name or
 * position.
 */
#include "world/route/TrafficCross.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "world/route/TrafficCrossPointInfo.h"

ENGINE_CLASS(TrafficCross, engine::Behaviour, "TrafficCross") {
    c.field("inited", &TrafficCross::inited);
}

namespace {
// A null item matches an empty entry, so callers that must not accept "no crossing" have to test
// for null themselves.
template <class T, class P>
bool Holds(const std::vector<engine::Ref<T>>& list, const P* item) {
    for (const auto& r : list)
        if (r.get() == item) return true;
    return false;
}
} // namespace

bool TrafficCross::IsPointInConnect(const engine::Spline* road) const {
    for (const RoadDirection& d : directions)
        if (d.IsPointInConnect(road)) return true;
    return false;
}

bool TrafficCross::IsPointOutConnect(const engine::Spline* road) const {
    for (const RoadDirection& d : directions)
        if (d.IsPointOutConnect(road)) return true;
    return false;
}

bool TrafficCross::ConnectedCross(const TrafficCross* nextCross) const { return Holds(connectCrossList, nextCross); }

// Counts sides, not roads: two roads to nextCross on one side count once, while one road on each
// of two sides makes it ambiguous. It reads each side's crossList, which InitTrafficCross fills.
bool TrafficCross::AmbiguousConnectedCross(const TrafficCross* nextCross) const {
    int sides = 0;
    for (const RoadDirection& d : directions)
        if (d.ConnectedCross(nextCross)) ++sides;
    return sides > 1;
}

bool TrafficCross::ConnectedCross(const TrafficCross* nextCross, const engine::Spline* road) const {
    // The null test is needed because connectCrossList can hold an empty entry. The road is looked
    // up in the neighbour's list, so both crossings must have been initialised.
    return nextCross && ConnectedCross(nextCross) && Holds(nextCross->roads, road);
}

bool TrafficCross::ConnectedRoads(const engine::Spline* targetRoad) const { return Holds(roads, targetRoad); }

bool TrafficCross::ConnectedCross(engine::Spline* road1, engine::Spline* road2) const {
    // True only when both roads touch the same side of this crossing.
    for (const RoadDirection& d : directions)
        if (d.ContainsRoad(road1) && d.ContainsRoad(road2)) return true;
    return false;
}

TrafficCross* TrafficCross::GetTrafficCross(engine::Spline* road, bool pointInFlag) {
    if (!road) return nullptr;
    engine::SplineControlPoint* point = pointInFlag ? road->first_control_point() : road->last_control_point();
    TrafficCrossPointInfo* link = TrafficCrossPointInfo::GetTrafficCrossPointInfo(point, false);
    return link ? link->targetTrafficCross.get() : nullptr;
}

TrafficCross* TrafficCross::ConnectedCross(engine::Spline* road) const {
    // A road that starts here has its other crossing at its last point, hence the inverted flag.
    // One that does not start here is taken to arrive here, and its first point is read.
    return GetTrafficCross(road, !IsPointInConnect(road));
}

TrafficCross* TrafficCross::ConnectedCross(engine::Spline* road, bool isCurrentPointIn) const {
    return GetTrafficCross(road, !isCurrentPointIn);
}

bool TrafficCross::ConnectedRoads(const TrafficCross* nextCross, std::vector<engine::Spline*>& connectRoads,
                                  bool forward) const {
    const std::size_t before = connectRoads.size();
    for (const RoadDirection& d : directions) d.ConnectedRoads(nextCross, connectRoads, forward);
    const std::size_t after = connectRoads.size();
    // The whole list is tested, so roads already in it from an earlier call keep a fruitless
    // search from being logged.
    if (connectRoads.empty())
        engine::log_error(name() + " --> " + (nextCross ? nextCross->name() : std::string("None")) +
                              " -> Didn't have " + (forward ? "forward " : "backward") + " connect roads ",
                          this);
    // One road added to an empty list needs no sorting. With one road already there and one
    // appended, the list is sorted, yet the result is false because only one was added. Roads of
    // equal length keep the order of the sides.
    if (before > 0 || after > before + 1)
        std::stable_sort(connectRoads.begin(), connectRoads.end(),
                         [](const engine::Spline* a, const engine::Spline* b) { return a->length() < b->length(); });
    return after > before + 1;
}

std::vector<engine::Spline*> TrafficCross::ConnectedRoads(const TrafficCross* nextCross, bool forward,
                                                          bool& ambiguousFlag) const {
    std::vector<engine::Spline*> list;
    ambiguousFlag = ConnectedRoads(nextCross, list, forward);
    return list;
}

std::vector<engine::Spline*> TrafficCross::ConnectedRoads(const TrafficCross* nextCross, bool forward) const {
    bool flag = false;
    return ConnectedRoads(nextCross, forward, flag);
}

engine::Spline* TrafficCross::GetInverseConnectedRoad(engine::Spline* road, bool isCurrentPointIn,
                                                      bool* ambiguousFlag) const {
    TrafficCross* far = GetTrafficCross(road, !isCurrentPointIn);
    bool flag = false;
    // For a road leaving here this asks for the roads arriving from its far crossing, and for an
    // arriving road the reverse. Several come back sorted, so the front one is the shortest.
    const std::vector<engine::Spline*> list = ConnectedRoads(far, !isCurrentPointIn, flag);
    if (ambiguousFlag) *ambiguousFlag = flag;
    return list.empty() ? nullptr : list.front();
}

engine::Spline* TrafficCross::GetInverseConnectedRoad(engine::Spline* road, bool* ambiguousFlag) const {
    return GetInverseConnectedRoad(road, IsPointInConnect(road), ambiguousFlag);
}

engine::Spline* TrafficCross::GetInverseConnectedRoad(engine::Spline* road) const {
    return GetInverseConnectedRoad(road, IsPointInConnect(road), nullptr);
}

void TrafficCross::InitTrafficCross() {
    // The stored lists are kept only while the game runs and both hold something; otherwise they
    // are gathered again.
    if (!roads.empty() && !connectCrossList.empty() && inited && engine::application().is_playing) return;
    std::vector<engine::Ref<TrafficCross>> crosses;
    std::vector<engine::Ref<engine::Spline>> found;
    for (RoadDirection& d : directions) {
        // This call also fills the side's own crossList. A neighbour reached from two sides is
        // stored once here but stays in both sides' lists, which is what AmbiguousConnectedCross
        // counts.
        for (const auto& c : d.ConnectedCross(false))
            if (!Holds(crosses, c.get())) crosses.push_back(c);
        for (engine::Spline* r : d.GetRoads())
            if (!Holds(found, r)) found.emplace_back(r);
    }
    connectCrossList = std::move(crosses);
    roads = std::move(found);
    inited = true;
}

void TrafficCross::CheckMinValue(engine::Vector3& v, const engine::Vector3& p) { v = glm::min(v, p); }
void TrafficCross::CheckMaxValue(engine::Vector3& v, const engine::Vector3& p) { v = glm::max(v, p); }

void TrafficCross::SortLanesIndex() {
    for (RoadDirection& d : directions) d.SortLanesIndex();
}

void TrafficCross::SetToCrossCenterPosition() {
    // Without sides the two limits would cancel out and move the crossing to the origin.
    if (directions.empty()) return;
    engine::Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const RoadDirection& d : directions) {
        const engine::Vector3 c = d.RoadCenterPosition();
        CheckMinValue(lo, c);
        CheckMaxValue(hi, c);
    }
    // The middle of the box does not shift towards the busier side: side centres at x = -10, 10
    // and 10 give 0, where their average would be about 3.3.
    transform()->set_position((lo + hi) * 0.5f);
}

// Merges the neighbours into a list shared between calls, without duplicates. It reads
// connectCrossList, so InitTrafficCross has to come first.
void TrafficCross::AddConnectedCross(std::vector<engine::Ref<TrafficCross>>& list) const {
    for (const auto& c : connectCrossList)
        if (!Holds(list, c.get())) list.push_back(c);
}
