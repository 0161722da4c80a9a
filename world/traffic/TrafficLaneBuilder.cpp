/*
 * Builds the lanes in two passes. The first creates each lane's waypoints and links them in
 * driving order, noting the first and last one per lane. The second joins the lasts to the firsts
 * of the following lanes, which must wait because a lane may lead into one with a higher index.
 */
#include "world/traffic/TrafficLaneBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "world/traffic/TrafficInfoPoint.h"

namespace {
TrafficInfoPoint* Waypoint(engine::Transform* lane, const engine::Vector3& at, const engine::Vector3& along, int index) {
    engine::GameObject* go = engine::GameObject::create("TrafficInfoPoint", lane);
    go->transform()->set_position(at);
    // Height is dropped so that waypoints on a slope stay level. A purely vertical step leaves the
    // default facing.
    engine::Vector3 flat(along.x, 0, along.z);
    if (engine::math::sqr_magnitude(flat) > 1e-8f) go->transform()->set_forward(flat);
    auto* point = go->add_component<TrafficInfoPoint>();
    point->index = index;
    return point;
}
} // namespace

std::vector<TrafficInfoPoint*> TrafficLaneBuilder::Build(engine::GameObject& parent, const std::vector<TrafficLane>& lanes,
                                                         float spacing) {
    std::vector<TrafficInfoPoint*> firsts(lanes.size(), nullptr), lasts(lanes.size(), nullptr);
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        const auto& points = lanes[l].points;
        if (points.size() < 2) {
            engine::log_warning("Traffic lane " + std::to_string(l) + " has fewer than two points; left out");
            continue;
        }
        engine::GameObject* lane = engine::GameObject::create("Lane_" + std::to_string(l), parent.transform());
        TrafficInfoPoint* previous = nullptr;
        int index = 0;
        auto add = [&](const engine::Vector3& at, const engine::Vector3& along) {
            TrafficInfoPoint* p = Waypoint(lane->transform(), at, along, index++);
            if (previous) previous->nextTrafficPoint = p;
            else firsts[l] = p;
            previous = p;
        };
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const engine::Vector3 a = points[k], b = points[k + 1];
            // Rounding up keeps gaps within spacing: 25 long at spacing 10 gives 3 pieces, with
            // waypoints at 0, 8.33 and 16.67. The end point is left to the next segment or to the
            // final add, so corners aren't doubled. Two coinciding points still give one piece.
            const int pieces = std::max(1, static_cast<int>(std::ceil(engine::math::distance(a, b) / spacing)));
            for (int s = 0; s < pieces; ++s) add(engine::math::lerp(a, b, static_cast<float>(s) / pieces), b - a);
        }
        add(points.back(), points.back() - points[points.size() - 2]);
        previous->isIn = false;
        lasts[l] = previous;
    }
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        if (!lasts[l]) continue;
        // Indices out of range and lanes left out above are skipped silently.
        for (int n : lanes[l].next)
            if (n >= 0 && static_cast<std::size_t>(n) < lanes.size() && firsts[static_cast<std::size_t>(n)])
                lasts[l]->connnetPoints.emplace_back(firsts[static_cast<std::size_t>(n)]);
    }
    return firsts;
}
