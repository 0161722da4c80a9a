#pragma once
// Delivers one UI event to the handlers of an object (see EventInterfaces.h).

#include "engine/ui/EventInterfaces.h"

namespace engine {

class Component;
class GameObject;

class ExecuteEvents {
public:
    // Calls the handler of that kind on every enabled component of the object
    // that handles it, in component order. True when one did.
    static bool execute(GameObject* target, PointerEventData& data, EventTriggerType type);
    // Whether an enabled component of the object handles the kind.
    static bool can_handle(const GameObject* target, EventTriggerType type);
    // The object itself or the nearest parent that handles the kind (none if no one does).
    static GameObject* get_event_handler(GameObject* root, EventTriggerType type);
    // Executes on the nearest handler up from `root`; that object, or none.
    static GameObject* execute_hierarchy(GameObject* root, PointerEventData& data, EventTriggerType type);
    // Whether the component handles the kind (enabled or not).
    static bool handles(const Component* component, EventTriggerType type);
};

} // namespace engine
