/*
 * Keeps the lane links at road ends and the connections between them. GetTrafficCrossPointInfo
 * makes or removes a link by the point's place on its road, AddNextSegments joins two links, and
 * GetNextTarget picks where a mover goes on.
 */
#include "world/route/TrafficCrossPointInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "world/route/TrafficCross.h"

ENGINE_CLASS(TrafficCrossPointInfo, engine::Behaviour, "TrafficCrossPointInfo") {}

engine::SplineControlPoint* TrafficCrossPointInfo::controlPoint() {
    if (!_controlPoint) _controlPoint = get_component<engine::SplineControlPoint>();
    return _controlPoint.get();
}

TrafficCrossPointInfo* TrafficCrossPointInfo::GetTrafficCrossPointInfo(engine::SplineControlPoint* segment,
                                                                       bool clearflag) {
    if (!segment) return nullptr;
    const bool end = segment->is_first() || segment->is_last();
    auto* link = segment->get_component<TrafficCrossPointInfo>();
    if (!end) {
        // Removed at once, so no later lookup finds a link on an interior point.
        if (link) engine::destroy_immediate(link);
        return nullptr;
    }
    if (link) {
        if (clearflag) link->ClearPoints();
        return link;
    }
    return segment->game_object()->add_component<TrafficCrossPointInfo>();
}

engine::SplineControlPoint* TrafficCrossPointInfo::GetNextTarget() const {
    if (nextPoints.empty()) return nullptr;
    const int n = static_cast<int>(nextPoints.size());
    // The remainder keeps the pick inside the list: with n = 3 a draw of 7 gives entry 1.
    const int pick = engine::Engine::current().random().range(0, 100 * n) % n;
    return nextPoints[static_cast<std::size_t>(pick)].get();
}

void TrafficCrossPointInfo::AddNextSegments(TrafficCrossPointInfo* next) {
    if (!next) return;
    nextPoints.emplace_back(next->controlPoint());
    next->prePoints.emplace_back(controlPoint());
}

// Empties only this link's lists; its neighbours still name this point in theirs.
void TrafficCrossPointInfo::ClearPoints() {
    prePoints.clear();
    nextPoints.clear();
}

void TrafficCrossPointInfo::Reset() { _controlPoint = controlPoint(); }
