/*
 * Sets up a level's route guidance in two places at once: as flat markers on the streets and as a
 * line on the minimap. AddRouteGuidance makes the navigation object and its street templates,
 * passes the navigation to DrawRouteOnMinimap for the map's templates, then ties in the route
 * driver, the back keys and the city link. The templates stay inactive, as they are patterns for
 * the pieces of a route.
 */
#include "content/scenes/IngameRoute.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "missions/rule/CarParkGameRule.h"
#include "tools/console/DeveloperTools.h"
#include "world/minimap/MiniMapRouteMap.h"
#include "world/route/TrafficNavigation.h"
#include "world/route/TrafficNavigationCityLink.h"
#include "world/route/TrafficNavigationTestDemo.h"
#include "ui/title/BackKeyButton.h"

namespace content {

namespace {

// An inactive marker template: a flat piece whose mesh starts at the
// template's origin and runs `length` along its z axis.
engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Vector3 size, float forward,
                           std::shared_ptr<engine::Material> paint) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    engine::GameObject* mesh = engine::GameObject::create("Mesh", go->transform());
    // The box is centred on its own object, so half its length as `forward` makes it start at the
    // origin: 10 long and 5 forward covers z 0 to 10. A dot passes 0 and stays centred. The lift
    // of 0.06 keeps the piece clear of the ground plane.
    mesh->transform()->set_local_position({0, 0.06f, forward});
    mesh->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name));
    mesh->add_component<engine::MeshRenderer>()->set_shared_materials({std::move(paint)});
    go->set_active(false);
    return go;
}

// An inactive minimap marker template under `parent`: an image of `size` map
// units around its pivot.
engine::Image* MapMarker(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pivot) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_pivot(pivot);
    auto* image = go->add_component<engine::Image>();
    image->set_color(engine::Color(0.2f, 0.75f, 1.0f, 1));
    image->set_raycast_target(false);
    go->set_active(false);
    return image;
}

} // namespace

void DrawRouteOnMinimap(TrafficNavigation& navigation, MiniMapRouteMap& map) {
    TrafficMapNavigationItems& items = navigation.mapNavigationPathConfigure;
    // A second call reuses the templates. Their length is taken from itemUnit here, so a later
    // change of itemUnit would not resize them.
    if (!items.straightItemTemplate) {
        engine::GameObject* templates = engine::GameObject::create("RouteMapTemplates", map.transform());
        templates->add_component<engine::RectTransform>();
        // A straight piece starts at its point and runs one item unit up its own axis.
        items.straightItemTemplate = MapMarker("RouteMapStraight", templates->transform(), {3, items.itemUnit}, {0.5f, 0});
        items.dotItemTemplate = MapMarker("RouteMapDot", templates->transform(), {4, 4}, {0.5f, 0.5f});
    }
    items.SetMap(&map, &map);
    // Requests already in the list carry map settings of their own, so each gets the templates
    // too, before it is moved to this map.
    for (const auto& request : navigation.targetNavigationList) {
        request->mapNavigation.straightItemTemplate = items.straightItemTemplate;
        request->mapNavigation.dotItemTemplate = items.dotItemTemplate;
        navigation.ChangeNavigationMapParent(request.get(), &map, &map);
    }
}

// Call this after rule.arrow is set and the minimap is built: both are looked up once, here.
void AddRouteGuidance(CarParkGameRule& rule) {
    engine::GameObject* guidance = engine::GameObject::create("TrafficNavigation");
    // Inactive before any component is added, so none of them runs half wired. It is still
    // inactive when this function returns.
    guidance->set_active(false);
    auto* navigation = guidance->add_component<TrafficNavigation>();
    auto paint = std::make_shared<engine::Material>("RouteMarker");
    paint->set_color(engine::Color(0.2f, 0.75f, 1.0f, 1));
    // The drawn markers hang under a separate root, outside the inactive guidance object; only
    // their templates are its children.
    engine::GameObject* markers = engine::GameObject::create("RouteMarkers");
    engine::GameObject* templates = engine::GameObject::create("RouteMarkerTemplates", guidance->transform());
    TrafficWorldNavigationItems& world = navigation->worldNavigationPathConfigure;
    world.itemUnit = 10;
    world.itemParent = markers->transform();
    world.straightItemTemplate = Marker("RouteStraight", templates->transform(), {0.8f, 0.04f, 10}, 5, paint);
    // The dot is 0.05 high against the strip's 0.04, so its top lies 0.005 above the strip and the
    // two faces don't flicker where they overlap.
    world.dotItemTemplate = Marker("RouteDot", templates->transform(), {1.4f, 0.05f, 1.4f}, 0, paint);

    // Only the first map found is used; with none, the street markers are still set up.
    for (MiniMapRouteMap* map : engine::Engine::current().find_objects_of_type<MiniMapRouteMap>(true)) {
        DrawRouteOnMinimap(*navigation, *map);
        break;
    }

    auto* driver = guidance->add_component<TrafficNavigationTestDemo>();
    driver->trafficNavigation = navigation;
    driver->missionArrow = rule.arrow;
    driver->gamerule = &rule;
    // The press count of the guidance switch is for developers (--dev) only.
    driver->showReadout = tools::DeveloperTools::Enabled();
    // A quick series of back-key presses is guidance's after its first press:
    // the level's back key leaves the rest alone.
    engine::Ref<TrafficNavigationTestDemo> d(driver);
    // The reference is tested at each press, so a back key that outlives the driver gets false
    // instead of calling into it.
    for (BackKeyButton* back : engine::Engine::current().find_objects_of_type<BackKeyButton>(true))
        back->takers.emplace_back([d] { return d && d->TakesBackKey(); });

    // On an object of its own, which is active while the guidance is not.
    engine::GameObject* link = engine::GameObject::create("TrafficNavigationCityLink");
    link->add_component<TrafficNavigationCityLink>()->trafficNavigation = navigation;
}

} // namespace content
