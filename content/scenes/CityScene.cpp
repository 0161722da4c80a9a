// The city "CityScene" (build index 3), loaded additively once per run on top
// of the open scene. The city's roads, buildings and scenery are assembled
// here; the objects that must outlive later scene changes go into the
// CityScene component's list.

#include "content/Registry.h"
#include "content/scenes/CityDayNight.h"
#include "content/scenes/CityLayout.h"
#include "content/scenes/CityRoads.h"
#include "content/scenes/CityTraffic.h"
#include "content/scenes/HarbourLayout.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/CityScene.h"

CONTENT_SCENE(3, "CityScene") {
    engine::GameObject* city = engine::GameObject::create("CityScene");
    auto* keeper = city->add_component<CityScene>();
    content::BuildCityLayout(*city);
    content::BuildHarbourLayout(*city);  // the second map's district
    content::BuildCityRoads(*city);
    content::BuildCityDayNight(*city);
    content::BuildCityTraffic(*city);
    // The city stays for the rest of the run: levels, retries and the title reuse it.
    keeper->citySceneObjectList.push_back(engine::Ref<engine::GameObject>(city));
}
