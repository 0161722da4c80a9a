#include "content/scenes/CityRoads.h"

#include "content/scenes/CityLayout.h"
#include "engine/core/GameObject.h"
#include "world/route/GridRoadBuilder.h"

namespace content {

void BuildCityRoads(engine::GameObject& root) {
    engine::GameObject* graph = engine::GameObject::create("RoadGraph", root.transform());
    GridRoadBuilder::Options options;
    options.cellSize = kCityCell;
    GridRoadBuilder::Build(*graph, CityGrid(), options);
}

} // namespace content
