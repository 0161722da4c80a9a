#pragma once
// Route guidance of a level: the guidance object (switched on once the city's
// road graph is there), the route driver on it and the marker templates of
// the route drawn on the streets and on the HUD's minimap.

class CarParkGameRule;
class MiniMapRouteMap;
class TrafficNavigation;

namespace content {

// Builds the guidance; its route also goes onto the minimap built before it in the scene, if there is one.
void AddRouteGuidance(CarParkGameRule& rule);
// Draws the guidance's routes (those to come and those there) as line images on a minimap.
void DrawRouteOnMinimap(TrafficNavigation& navigation, MiniMapRouteMap& map);

} // namespace content
