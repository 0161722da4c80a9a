#pragma once
// Parking bays for level templates: a marked rectangle on the road with a
// centre volume, four side volumes just outside its edges, a scrolling
// marking, an arrow for the required facing and the progress bar.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

// A bay named "ParkArea" under parent: width across (x) and length along its
// forward direction (z), in metres. Its bar is "LoadBar/ParkInfo".
engine::GameObject* MakeParkArea(engine::Transform* parent, float width, float length);

} // namespace content
