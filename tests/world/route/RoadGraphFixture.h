#pragma once
// Small hand-made road graphs: crossings at given places, one-way roads
// through given points with lane links at both ends, one road direction per
// side of a crossing the test names.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficCrossPointInfo.h"

namespace route_test {

class RoadGraphFixture : public testing_support::EngineTest {
protected:
    TrafficCross* Cross(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->set_position(at);
        return go->add_component<TrafficCross>();
    }
    // A road from `from` to `to` through world points; its start link joins
    // direction `from_side` of `from`, its end link direction `to_side` of `to`
    // (directions are added as needed).
    engine::Spline* Road(const std::string& name, TrafficCross* from, int from_side, TrafficCross* to, int to_side,
                         std::vector<engine::Vector3> points) {
        auto* road = engine::GameObject::create(name)->add_component<engine::Spline>();
        for (const auto& p : points) road->add_control_point(p);
        road->recompute();
        if (from) Attach(from, from_side, road->first_control_point(), true);
        if (to) Attach(to, to_side, road->last_control_point(), false);
        return road;
    }
    static void Attach(TrafficCross* cross, int side, engine::SplineControlPoint* point, bool start) {
        while (static_cast<int>(cross->directions.size()) <= side) cross->directions.emplace_back();
        auto* link = TrafficCrossPointInfo::GetTrafficCrossPointInfo(point, false);
        link->targetTrafficCross = cross;
        RoadDirection& d = cross->directions[static_cast<std::size_t>(side)];
        (start ? d.pointInList : d.pointOutList).emplace_back(link);
        d.allPoints.emplace_back(link);
    }
};

} // namespace route_test
