/*
 * Builds linear road splines from linked waypoints. CreateRoadsFromInfoPoint gathers start
 * waypoints, grows chains from them through GetNextPaths until IsRoadEndPoint accepts the last
 * waypoint, and hands the finished chains to CreateRoads. A chain that stops anywhere else gives
 * no road. New roads are added to those already held, so call ClearRoads first when a fresh set is
 * wanted.
 */
#include "world/route/TrafficPathAdapter.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/route/RoadWaypoint.h"
#include "world/route/TrafficNavigation.h"

ENGINE_CLASS(TrafficPathAdapter, engine::Behaviour, "TrafficPathAdapter") {
    c.method("ClearRoads", &TrafficPathAdapter::ClearRoads);
    c.method("CreateRoadsFromInfoPoint", &TrafficPathAdapter::CreateRoadsFromInfoPoint);
    c.field("minPointOffset", &TrafficPathAdapter::minPointOffset);
}

void TrafficPathAdapter::Reset() { game_object()->set_name("TrafficPathAdapter"); }

// Destroys the whole game object of a road, not just its spline. Emptying the list also restarts
// the numbering at Road0.
void TrafficPathAdapter::ClearRoads() {
    for (const auto& road : roads)
        if (road) TrafficNavigation::DestroyObject(road->game_object());
    roads.clear();
}

// Branches are not looked at: an end may have them, and they serve as the starts of further roads
// in CreateRoadsFromInfoPoint.
bool TrafficPathAdapter::IsRoadEndPoint(const RoadWaypoint* lastOne) {
    return lastOne && !lastOne->WaypointIsIn() && !lastOne->WaypointNext();
}

// Extends the chains in place. A fork replaces its chain by one copy per branch at the end of the
// list, where this same loop still reaches them: if s forks to a and b, whose next waypoints are c
// and d, one call turns s into s-a-c and s-b-d.
void TrafficPathAdapter::GetNextPaths(std::vector<Chain>& pathList) {
    for (std::size_t i = 0; i < pathList.size();) {
        RoadWaypoint* last = pathList[i].empty() ? nullptr : pathList[i].back();
        if (!last || IsRoadEndPoint(last)) {
            ++i;
            continue;
        }
        // A next waypoint takes precedence; branches are followed only where there is none.
        if (RoadWaypoint* next = last->WaypointNext()) {
            pathList[i].push_back(next);
            ++i;
            continue;
        }
        const std::vector<RoadWaypoint*> branches = last->WaypointBranches();
        if (branches.size() == 1) {
            pathList[i].push_back(branches.front());
            ++i;
        } else if (branches.size() > 1) {
            Chain chain = std::move(pathList[i]);
            // The index stays put here, because erasing moves the following chain, or the first
            // copy if there is none, into this slot.
            pathList.erase(pathList.begin() + static_cast<std::ptrdiff_t>(i));
            for (RoadWaypoint* b : branches) {
                Chain copy = chain;
                copy.push_back(b);
                pathList.push_back(std::move(copy));
            }
        } else {
            ++i;  // neither ends nor goes on: it never finishes
        }
    }
}

void TrafficPathAdapter::CreateRoadsFromInfoPoint() {
    if (!roadParent) roadParent = transform();
    std::vector<RoadWaypoint*> starts;
    for (engine::Component* c : engine::Engine::current().all_components()) {
        auto* point = dynamic_cast<RoadWaypoint*>(c);
        if (!point || point->WaypointIsIn()) continue;
        // Several waypoints can lead to the same start; without the search its roads would be
        // built once for each of them.
        for (RoadWaypoint* b : point->WaypointBranches())
            if (b && std::find(starts.begin(), starts.end(), b) == starts.end()) starts.push_back(b);
    }
    engine::log_info(" In points Length:" + std::to_string(starts.size()), this);
    std::vector<Chain> finished;
    for (RoadWaypoint* s : starts) {
        std::vector<Chain> working{{s}};
        // The pass limit drops chains that keep growing one waypoint at a time, such as a simple
        // loop. A chain starts with one waypoint and its end is noticed in the pass after it was
        // reached, so one growing by single steps can finish with at most 200.
        for (int pass = 0; pass < 200 && !working.empty(); ++pass) {
            std::vector<Chain> next;
            bool extended = false;
            for (Chain& chain : working) {
                if (IsRoadEndPoint(chain.back())) {
                    finished.push_back(std::move(chain));
                    continue;
                }
                std::vector<Chain> one{chain};
                GetNextPaths(one);
                // One chain of unchanged length means it is stuck. Once a whole pass extends
                // nothing, further passes would change nothing either, and the loop stops early.
                if (one.size() != 1 || one.front().size() != chain.size()) extended = true;
                for (Chain& out : one) next.push_back(std::move(out));
            }
            working = std::move(next);
            if (!extended) break;
        }
    }
    for (const Chain& chain : finished) CreateRoads(chain, minPointOffset);
}

engine::Spline* TrafficPathAdapter::CreateRoads(const Chain& pointList, float minOffset) {
    if (pointList.empty()) return nullptr;
    if (!roadParent) roadParent = transform();
    // The first waypoint is kept without a distance test, so positions is never empty and front()
    // below is valid.
    std::vector<engine::Vector3> positions{pointList.front()->WaypointPosition()};
    for (std::size_t i = 1; i < pointList.size(); ++i) {
        const engine::Vector3 p = pointList[i]->WaypointPosition();
        if (glm::length(p - pointList[i - 1]->WaypointPosition()) >= minOffset) positions.push_back(p);
    }
    engine::GameObject* go = engine::GameObject::create("Road" + std::to_string(roads.size()), roadParent.get());
    auto* road = go->add_component<engine::Spline>();
    roads.emplace_back(road);
    road->interpolation = engine::SplineInterpolation::Linear;
    // The object must stand in its place before the loop below, which converts world positions to
    // its local space.
    go->transform()->set_position(positions.front());
    for (const engine::Vector3& p : positions) road->add_control_point(go->transform()->inverse_transform_point(p));
    road->recompute();
    // The pivot at the centre of the bounds, the control points staying where they are.
    engine::Vector3 centre, size;
    road->local_bounds(centre, size);
    const engine::Vector3 world_centre = go->transform()->transform_point(centre);
    std::vector<engine::Vector3> kept;
    // Moving the pivot would carry the control points along. With points at x = 0 and 10 the pivot
    // goes from 0 to 5 and they would land at 5 and 15; writing back the saved world positions
    // leaves them at 0 and 10, now -5 and 5 locally.
    for (auto* p : road->control_points()) kept.push_back(p->world_position());
    go->transform()->set_position(world_centre);
    auto points = road->control_points();
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->transform()->set_position(kept[i]);
    // The local positions of the control points have changed since the first recompute, so the
    // spline is computed again.
    road->recompute();
    return road;
}
