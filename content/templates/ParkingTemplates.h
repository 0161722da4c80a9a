#pragma once
// Parking bays for level templates: a marked rectangle on the road with a
// centre volume, four side volumes just outside its edges, a scrolling
// marking, an arrow for the required facing, the progress bar and its
// marker on the minimap.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class MiniMapPoint;

namespace content {

// A bay named "ParkArea" under parent: width across (x) and length along its
// forward direction (z), in metres. Its bar is "LoadBar/ParkInfo".
engine::GameObject* MakeParkArea(engine::Transform* parent, float width, float length);

// A mission target's marker on the minimap (a bay, a waypoint): on the map
// while the object is shown, in the main targets' yellow (a secondary step
// turns it red).
MiniMapPoint* AddTargetMarker(engine::GameObject& object);

} // namespace content
