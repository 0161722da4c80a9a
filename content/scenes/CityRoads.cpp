/*
 * Lays the city's road graph over the layout grid, then hangs two navigation markers under it: a
 * trigger box with a gate for one park, and a trigger box with two crossing points for another
 * park and its street. Every position comes from a grid cell's centre, so boxes, gate and corners
 * keep in step with the streets when the cell size changes. The traffic lanes are later looked up
 * under the name RoadGraph, so this has to run before them.
 */
#include "content/scenes/CityRoads.h"

#include <utility>

#include "content/scenes/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "world/route/GridRoadBuilder.h"
#include "world/route/TrafficNavigationSpecialArea.h"
#include "world/route/TrafficNavigationSpecialRoads.h"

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
    // The box ends 2 units inside each edge of the park's cell. It is 4 high about a centre at 1,
    // so it reaches from -1 to 3.
    range->set_size({kCityCell - 4, 4, kCityCell - 4});
    range->set_center({0, 1, 0});
    range->set_is_trigger(true);
    area->areaRangeList.emplace_back(range);
    engine::GameObject* gate = engine::GameObject::create("Gate", park->transform());
    // Half a cell leads to the park's south edge, and 3 more put the gate out in the next cell.
    gate->transform()->set_position(GridRoadBuilder::CellCentre(CityGrid(), 7, 7, kCityCell) +
                                    engine::Vector3(0, 0, -kCityCell * 0.5f - 3));
    area->navigationPoint = gate->transform();

    // The western park and the street along its south side: a route to
    // anywhere in them ends on that street, between its two crossings.
    engine::GameObject* roads = engine::GameObject::create("SpecialRoads", graph->transform());
    engine::GameObject* west = engine::GameObject::create("WestPark", roads->transform());
    auto* inner = west->add_component<TrafficNavigationSpecialRoads>();
    engine::GameObject* west_box = engine::GameObject::create("Range", west->transform());
    // Half a cell south of row 11's centre is its border with row 10, so a box two cells deep
    // covers the park and the street.
    west_box->transform()->set_position(GridRoadBuilder::CellCentre(CityGrid(), 11, 3, kCityCell) +
                                        engine::Vector3(0, 0, -kCityCell * 0.5f));
    auto* west_range = west_box->add_component<engine::BoxCollider>();
    west_range->set_size({kCityCell - 4, 4, 2 * kCityCell - 4});
    west_range->set_center({0, 1, 0});
    west_range->set_is_trigger(true);
    inner->areaRangeList.emplace_back(west_range);
    // Columns 2 and 4 are the crossings on either side of the park's column 3.
    for (const auto& [row, col] : {std::pair{10, 2}, {10, 4}}) {
        engine::GameObject* corner = engine::GameObject::create("Corner", west->transform());
        corner->transform()->set_position(GridRoadBuilder::CellCentre(CityGrid(), row, col, kCityCell));
        inner->crossPointList.emplace_back(corner->transform());
    }
}

} // namespace content
