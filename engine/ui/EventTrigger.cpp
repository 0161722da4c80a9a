#include "engine/ui/EventTrigger.h"

namespace engine {

ENGINE_CLASS(EventTrigger, Behaviour, "EventTrigger") {}

Event<PointerEventData&>& EventTrigger::add_entry(EventTriggerType type) {
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

bool EventTrigger::has_entry(EventTriggerType type) const {
    for (const Entry& e : triggers)
        if (e.event_id == type) return true;
    return false;
}

void EventTrigger::execute(EventTriggerType type, PointerEventData& data) {
    // A callback may add entries: run those that were there, each from a copy
    // (adding entries moves the list).
    std::size_t n = triggers.size();
    for (std::size_t i = 0; i < n && i < triggers.size(); ++i) {
        if (triggers[i].event_id != type) continue;
        Event<PointerEventData&> callback = triggers[i].callback;
        callback.invoke(data);
    }
}

} // namespace engine
