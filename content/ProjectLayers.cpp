// The project's object layers beyond the engine's first five: vehicles and
// their wheels, the ground, scenery, traffic and parking areas.

#include "content/Registry.h"
#include "engine/physics/LayerMask.h"

CONTENT_SETUP(project_layers) {
    const std::pair<int, const char*> layers[] = {
        {8, "Vehicle"},      {9, "Wheel"},      {10, "Ground"}, {11, "Shodow"}, {12, "Item"},
        {13, "TrafficPoint"}, {14, "SmallItem"}, {15, "Build"},  {16, "Goods"},  {17, "CarCreatTrigger"},
        {18, "NpcCar"},      {19, "ParkArea"},
    };
    for (const auto& [index, name] : layers) engine.service<engine::LayerTable>().set_name(index, name);
}
