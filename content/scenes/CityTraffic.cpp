#include "content/scenes/CityTraffic.h"

#include "content/scenes/CityTrafficLanes.h"
#include "content/templates/TrafficTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "world/traffic/EasyTrafficSystem.h"
#include "world/traffic/TrafficLaneBuilder.h"

namespace content {

namespace {
// The greatest gap between two waypoints of a lane.
constexpr float kWaypointSpacing = 20.0f;
// Cars alive at once around the bus.
constexpr int kMaxCars = 12;
} // namespace

void BuildCityTraffic(engine::GameObject& root) {
    engine::GameObject* traffic = engine::GameObject::create("TrafficWaypoints", root.transform());
    TrafficLaneBuilder::Build(*traffic, CityTrafficLanes(root), kWaypointSpacing);
}

void BuildLevelTraffic() {
    engine::GameObject* go = engine::GameObject::create("EasyTrafficSystem");
    auto* system = go->add_component<EasyTrafficSystem>();
    system->maxNpc = kMaxCars;
    for (const std::string& path : NpcCarTemplatePaths())
        if (engine::GameObject* t = engine::Engine::current().resources().load_template(path)) system->cars.emplace_back(t);
}

std::string TrafficSummary() {
    EasyTrafficSystem* system = EasyTrafficSystem::single.get();
    if (!system) return {};
    return " cars " + std::to_string(system->AliveCars());
}

} // namespace content
