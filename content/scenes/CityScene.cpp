// The city "CityScene" (build index 3), loaded additively once per run on top
// of the open scene. The city's roads, buildings and scenery are assembled
// here; the objects that must outlive later scene changes go into the
// CityScene component's list.

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/CityScene.h"

CONTENT_SCENE(3, "CityScene") {
    engine::GameObject* city = engine::GameObject::create("CityScene");
    city->add_component<CityScene>();
}
