#include "content/scenes/CityTrafficLanes.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "world/route/TrafficCrossPointInfo.h"

namespace content {

std::vector<TrafficLane> CityTrafficLanes(engine::GameObject& root) {
    std::vector<TrafficLane> lanes;
    engine::Transform* graph = root.transform()->find("RoadGraph");
    if (!graph) {
        engine::log_warning("The city has no road graph; no traffic lanes");
        return lanes;
    }
    const std::vector<engine::Spline*> roads = graph->game_object()->get_components_in_children<engine::Spline>(true);
    std::map<const engine::Spline*, int> index;
    for (engine::Spline* road : roads) index[road] = static_cast<int>(index.size());
    for (engine::Spline* road : roads) {
        TrafficLane lane;
        for (engine::SplineControlPoint* point : road->control_points()) {
            const engine::Vector3 f = point->forward();
            const engine::Vector3 right(f.z, 0, -f.x);  // the kerb side when driving on the right
            lane.points.push_back(point->world_position() + engine::math::normalized(right) * kKerbSide);
        }
        if (engine::SplineControlPoint* last = road->last_control_point())
            if (auto* link = last->get_component<TrafficCrossPointInfo>())
                for (const auto& next : link->nextPoints)
                    if (next && next->spline()) {
                        auto found = index.find(next->spline());
                        if (found != index.end()) lane.next.push_back(found->second);
                    }
        lanes.push_back(std::move(lane));
    }
    return lanes;
}

} // namespace content
