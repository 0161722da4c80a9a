#pragma once
// Route guidance of a level: the guidance object (switched on once the city's
// road graph is there), the route driver on it and the marker templates of
// the route drawn on the streets.

class CarParkGameRule;

namespace content {

void AddRouteGuidance(CarParkGameRule& rule);

} // namespace content
