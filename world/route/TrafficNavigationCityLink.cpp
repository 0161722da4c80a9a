/*
 * Polls on each update until both the guidance reference and the road graph object exist, then
 * fills the guidance's parent transforms, has it gather its lists, activates it and disables
 * itself, so the handover runs once.
 */
#include "world/route/TrafficNavigationCityLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/route/TrafficNavigation.h"

ENGINE_CLASS(TrafficNavigationCityLink, engine::Behaviour, "TrafficNavigationCityLink") {
    // Only the path is registered here; trafficNavigation has to be assigned separately, and
    // update() does nothing until it is.
    c.field("roadGraphPath", &TrafficNavigationCityLink::roadGraphPath);
}

void TrafficNavigationCityLink::update() {
    if (!trafficNavigation) return;
    engine::GameObject* graph = engine::GameObject::find(roadGraphPath);
    if (!graph) return;
    TrafficNavigation* nav = trafficNavigation.get();
    nav->roadParent = graph->transform()->find("TrafficRoads");
    nav->crossParent = graph->transform()->find("TrafficCrosses");
    nav->specialAreaRoadParent = graph->transform()->find("SpecialRoads");
    nav->specialNavigationAreaParent = graph->transform()->find("SpecialAreas");
    nav->GetRoadsAndCross();
    nav->game_object()->set_active(true);
    set_enabled(false);
}
