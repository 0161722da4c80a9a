#pragma once
// The city's road graph, laid on the streets of CityGrid: crossings, one-way
// lane roads and their lane links under "<root>/RoadGraph", for route
// guidance and traffic.

namespace engine {
class GameObject;
}

namespace content {

void BuildCityRoads(engine::GameObject& root);

} // namespace content
