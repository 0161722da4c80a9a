#pragma once
// The running level's target lists (main or other targets of the task
// record), which the mission arrow and route guidance aim at. A step adds its
// own object while it runs and takes it out when it completes. Without a
// level rule or task record there is no list and nothing happens.
//
// On the minimap a step's marker (the bay's or the waypoint's MiniMapPoint)
// shows in the template's colour, a secondary step's in red: the step
// repaints it when it is created, before the marker first goes on the map.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace mission_targets {

void Add(engine::GameObject* target, bool isOther);
// Removes every entry of that object.
void Remove(engine::GameObject* target, bool isOther);
// The target is listed.
bool Has(engine::GameObject* target, bool isOther);

// The minimap colour of a secondary target.
inline constexpr engine::Color kOtherColor{1, 0, 0, 1};
// Gives the minimap marker on that object (a bay, a waypoint's marker) the
// secondary colour; an object without a marker is left as it is.
void MarkOther(engine::GameObject* marker);

} // namespace mission_targets
