/*
 * Turns each spline under RoadGraph into one traffic lane: its points are shifted to the kerb side
 * and thinned, and the link at its end becomes a list of lane numbers. A first pass numbers the
 * roads and a second fills the lanes in the same order, so a number in a lane's next list is also
 * a position in the returned list. Without the graph the list is empty.
 */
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
    // The right side is evaluated first, so the size is read before the new entry goes in and the
    // numbers start at 0.
    for (engine::Spline* road : roads) index[road] = static_cast<int>(index.size());
    for (engine::Spline* road : roads) {
        TrafficLane lane;
        for (engine::SplineControlPoint* point : road->control_points()) {
            const engine::Vector3 f = point->forward();
            const engine::Vector3 right(f.z, 0, -f.x);  // the kerb side when driving on the right
            const engine::Vector3 at = point->world_position() + engine::math::normalized(right) * kKerbSide;
            // Points on a straight stretch add nothing: the car drives straight to the next bend.
            const std::size_t n = lane.points.size();
            // Points at z 0, 30 and 60 on one line leave just 0 and 60: the third replaces the
            // second.
            if (n >= 2 && engine::math::angle(lane.points[n - 1] - lane.points[n - 2], at - lane.points[n - 1]) < 1.0f)
                lane.points.back() = at;
            else
                lane.points.push_back(at);
        }
        if (engine::SplineControlPoint* last = road->last_control_point())
            if (auto* link = last->get_component<TrafficCrossPointInfo>())
                for (const auto& next : link->nextPoints)
                    if (next && next->spline()) {
                        auto found = index.find(next->spline());
                        if (found == index.end()) continue;
                        // Straight on or right only: turning left or round would cut
                        // across the middle of the street, where the bus drives.
                        const engine::Vector3 in = last->forward(), out = next->forward();
                        const bool straight = in.x * out.x + in.z * out.z > 0.7f;
                        // Heading in along (0, 0, 1), an exit along (1, 0, 0) gives 1, a right
                        // turn; (-1, 0, 0) gives -1, a left.
                        const bool right = in.z * out.x - in.x * out.z > 0.7f;
                        // A lone link is followed even to the left, so that the lane does not end
                        // there.
                        if (straight || right || link->nextPoints.size() == 1) lane.next.push_back(found->second);
                    }
        // Added even without points or exits: leaving one out would shift the later numbers.
        lanes.push_back(std::move(lane));
    }
    return lanes;
}

} // namespace content
