#include "content/scenes/IngameRoute.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "missions/rule/CarParkGameRule.h"
#include "world/route/TrafficNavigation.h"
#include "world/route/TrafficNavigationCityLink.h"
#include "world/route/TrafficNavigationTestDemo.h"

namespace content {

namespace {

// An inactive marker template: a flat piece whose mesh starts at the
// template's origin and runs `length` along its z axis.
engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Vector3 size, float forward,
                           std::shared_ptr<engine::Material> paint) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    engine::GameObject* mesh = engine::GameObject::create("Mesh", go->transform());
    mesh->transform()->set_local_position({0, 0.06f, forward});
    mesh->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name));
    mesh->add_component<engine::MeshRenderer>()->set_shared_materials({std::move(paint)});
    go->set_active(false);
    return go;
}

} // namespace

void AddRouteGuidance(CarParkGameRule& rule) {
    engine::GameObject* guidance = engine::GameObject::create("TrafficNavigation");
    guidance->set_active(false);
    auto* navigation = guidance->add_component<TrafficNavigation>();
    auto paint = std::make_shared<engine::Material>("RouteMarker");
    paint->set_color(engine::Color(0.2f, 0.75f, 1.0f, 1));
    engine::GameObject* markers = engine::GameObject::create("RouteMarkers");
    engine::GameObject* templates = engine::GameObject::create("RouteMarkerTemplates", guidance->transform());
    TrafficWorldNavigationItems& world = navigation->worldNavigationPathConfigure;
    world.itemUnit = 10;
    world.itemParent = markers->transform();
    world.straightItemTemplate = Marker("RouteStraight", templates->transform(), {0.8f, 0.04f, 10}, 5, paint);
    world.dotItemTemplate = Marker("RouteDot", templates->transform(), {1.4f, 0.05f, 1.4f}, 0, paint);

    auto* driver = guidance->add_component<TrafficNavigationTestDemo>();
    driver->trafficNavigation = navigation;
    driver->missionArrow = rule.arrow;
    driver->gamerule = &rule;

    engine::GameObject* link = engine::GameObject::create("TrafficNavigationCityLink");
    link->add_component<TrafficNavigationCityLink>()->trafficNavigation = navigation;
}

} // namespace content
