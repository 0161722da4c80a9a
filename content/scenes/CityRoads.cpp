#include "content/scenes/CityRoads.h"

#include "content/scenes/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "world/route/GridRoadBuilder.h"
#include "world/route/TrafficNavigationSpecialArea.h"

namespace content {

void BuildCityRoads(engine::GameObject& root) {
    engine::GameObject* graph = engine::GameObject::create("RoadGraph", root.transform());
    GridRoadBuilder::Options options;
    options.cellSize = kCityCell;
    options.pointSpacing = 30;  // straight streets: a middle point is enough
    GridRoadBuilder::Build(*graph, CityGrid(), options);

    // The central park: a route to anywhere in it leads to its south gate on
    // the street below.
    engine::GameObject* areas = engine::GameObject::create("SpecialAreas", graph->transform());
    engine::GameObject* park = engine::GameObject::create("CentralPark", areas->transform());
    auto* area = park->add_component<TrafficNavigationSpecialArea>();
    engine::GameObject* box = engine::GameObject::create("Range", park->transform());
    box->transform()->set_position(GridRoadBuilder::CellCentre(CityGrid(), 7, 7, kCityCell));
    auto* range = box->add_component<engine::BoxCollider>();
    range->set_size({kCityCell - 4, 4, kCityCell - 4});
    range->set_center({0, 1, 0});
    range->set_is_trigger(true);
    area->areaRangeList.emplace_back(range);
    engine::GameObject* gate = engine::GameObject::create("Gate", park->transform());
    gate->transform()->set_position(GridRoadBuilder::CellCentre(CityGrid(), 7, 7, kCityCell) +
                                    engine::Vector3(0, 0, -kCityCell * 0.5f - 3));
    area->navigationPoint = gate->transform();
}

} // namespace content
