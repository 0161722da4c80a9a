#pragma once
// The running level's target lists (main or other targets of the task
// record), which the mission arrow and route guidance aim at. A step adds its
// own object while it runs and takes it out when it completes. Without a
// level rule or task record there is no list and nothing happens.

namespace engine {
class GameObject;
}

namespace mission_targets {

void Add(engine::GameObject* target, bool isOther);
// Removes every entry of that object.
void Remove(engine::GameObject* target, bool isOther);
// The target is listed.
bool Has(engine::GameObject* target, bool isOther);

} // namespace mission_targets
