/*
 * Passes an object's pointer and selection events to function fields that other code fills in. Get
 * finds or adds the component, handles_event claims the relayed kinds, and each handler calls its
 * field with the object. The handlers do not call the base trigger.
 */
#include "ui/controls/EventTriggerListener.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(EventTriggerListener, engine::EventTrigger, "EventTriggerListener") {}

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    // A null object gives a null listener, so callers must test the result before setting a field.
    if (!go) return nullptr;
    if (auto* listener = go->get_component<EventTriggerListener>()) return listener;
    return go->add_component<EventTriggerListener>();
}

bool EventTriggerListener::handles_event(engine::EventTriggerType type) const {
    // These kinds are claimed even while their fields are unset; the base trigger decides about
    // the others.
    switch (type) {
    case engine::EventTriggerType::PointerEnter:
    case engine::EventTriggerType::PointerExit:
    case engine::EventTriggerType::PointerDown:
    case engine::EventTriggerType::PointerUp:
    case engine::EventTriggerType::PointerClick:
    case engine::EventTriggerType::Select:
    case engine::EventTriggerType::UpdateSelected:
        return true;
    default:
        return EventTrigger::handles_event(type);
    }
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) {
    // Calling an empty std::function throws, so each handler tests its field first.
    if (onEnter) onEnter(game_object());
}
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) {
    if (onExit) onExit(game_object());
}
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) {
    if (onDown) onDown(game_object());
}
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) {
    if (onUp) onUp(game_object());
}
void EventTriggerListener::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick(game_object());
}
void EventTriggerListener::OnSelect(engine::PointerEventData&) {
    if (onSelect) onSelect(game_object());
}
void EventTriggerListener::OnUpdateSelected(engine::PointerEventData&) {
    if (onUpdateSelect) onUpdateSelect(game_object());
}
