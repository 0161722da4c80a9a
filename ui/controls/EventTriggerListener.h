#pragma once
// Relays the pointer and selection events of its object to delegate fields,
// so that code can attach handlers to any object: enter, exit, down, up,
// click, select and update-selected each call their delegate with the
// object. Other kinds still run through the event trigger's own entries.

#include <functional>

#include "engine/ui/EventTrigger.h"

namespace engine {
class GameObject;
struct PointerEventData;
} // namespace engine

class EventTriggerListener : public engine::EventTrigger {
    ENGINE_COMPONENT(EventTriggerListener)
public:
    using VoidDelegate = std::function<void(engine::GameObject* go)>;

    EventTriggerListener() = default;
    // A copy keeps the trigger's entries; the delegates are the code's, set on each object.
    EventTriggerListener(const EventTriggerListener& other) : engine::EventTrigger(other) {}

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The listener on the object, added when it has none.
    static EventTriggerListener* Get(engine::GameObject* go);

    virtual void OnPointerEnter(engine::PointerEventData& eventData);
    virtual void OnPointerExit(engine::PointerEventData& eventData);
    virtual void OnPointerDown(engine::PointerEventData& eventData);
    virtual void OnPointerUp(engine::PointerEventData& eventData);
    virtual void OnPointerClick(engine::PointerEventData& eventData);
    virtual void OnSelect(engine::PointerEventData& eventData);
    virtual void OnUpdateSelected(engine::PointerEventData& eventData);

    bool handles_event(engine::EventTriggerType type) const override;
    void on_pointer_enter(engine::PointerEventData& data) override { OnPointerEnter(data); }
    void on_pointer_exit(engine::PointerEventData& data) override { OnPointerExit(data); }
    void on_pointer_down(engine::PointerEventData& data) override { OnPointerDown(data); }
    void on_pointer_up(engine::PointerEventData& data) override { OnPointerUp(data); }
    void on_pointer_click(engine::PointerEventData& data) override { OnPointerClick(data); }
    void on_select(engine::PointerEventData& data) override { OnSelect(data); }
    void on_update_selected(engine::PointerEventData& data) override { OnUpdateSelected(data); }
};
