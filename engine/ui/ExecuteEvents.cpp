/*
 * Delivers one UI event of a given kind to the components of an object, or to the nearest object
 * up the parents that takes it. The kind picks a handler interface; a component takes part when it
 * has that interface and its handles_event agrees. Delivery first gathers the receivers and then
 * calls them, so handlers are free to change the object meanwhile. Nothing is kept between calls,
 * and a new kind needs a case in each of the three switches below.
 */
#include "engine/ui/ExecuteEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiCast.h"

namespace engine {

// The views point at string literals, so they stay valid for the whole run.
std::string_view event_trigger_type_name(EventTriggerType type) {
    switch (type) {
    case EventTriggerType::PointerEnter: return "PointerEnter";
    case EventTriggerType::PointerExit: return "PointerExit";
    case EventTriggerType::PointerDown: return "PointerDown";
    case EventTriggerType::PointerUp: return "PointerUp";
    case EventTriggerType::PointerClick: return "PointerClick";
    case EventTriggerType::Drag: return "Drag";
    case EventTriggerType::Drop: return "Drop";
    case EventTriggerType::Scroll: return "Scroll";
    case EventTriggerType::UpdateSelected: return "UpdateSelected";
    case EventTriggerType::Select: return "Select";
    case EventTriggerType::Deselect: return "Deselect";
    case EventTriggerType::InitializePotentialDrag: return "InitializePotentialDrag";
    case EventTriggerType::BeginDrag: return "BeginDrag";
    case EventTriggerType::EndDrag: return "EndDrag";
    }
    // Reached only by a value that matches none of the enumerators above, such as one cast from a
    // number.
    return "";
}

namespace {

// The handler interface of the kind on a component (none when it has not got it).
const IEventSystemHandler* interface_of(const Component* c, EventTriggerType type) {
    // The result is a pointer to the common base, which is enough to ask handles_event; call()
    // casts again to reach the method itself.
    switch (type) {
    case EventTriggerType::PointerEnter: return ui_cast<IPointerEnterHandler>(c);
    case EventTriggerType::PointerExit: return ui_cast<IPointerExitHandler>(c);
    case EventTriggerType::PointerDown: return ui_cast<IPointerDownHandler>(c);
    case EventTriggerType::PointerUp: return ui_cast<IPointerUpHandler>(c);
    case EventTriggerType::PointerClick: return ui_cast<IPointerClickHandler>(c);
    case EventTriggerType::Drag: return ui_cast<IDragHandler>(c);
    case EventTriggerType::Drop: return ui_cast<IDropHandler>(c);
    case EventTriggerType::Scroll: return ui_cast<IScrollHandler>(c);
    case EventTriggerType::UpdateSelected: return ui_cast<IUpdateSelectedHandler>(c);
    case EventTriggerType::Select: return ui_cast<ISelectHandler>(c);
    case EventTriggerType::Deselect: return ui_cast<IDeselectHandler>(c);
    case EventTriggerType::InitializePotentialDrag: return ui_cast<IInitializePotentialDragHandler>(c);
    case EventTriggerType::BeginDrag: return ui_cast<IBeginDragHandler>(c);
    case EventTriggerType::EndDrag: return ui_cast<IEndDragHandler>(c);
    }
    return nullptr;
}

// The component must already have passed handles() for the same kind: the casts here are not
// checked, and a component without the interface would give a null pointer.
void call(Component* c, EventTriggerType type, PointerEventData& data) {
    switch (type) {
    case EventTriggerType::PointerEnter: ui_cast<IPointerEnterHandler>(c)->on_pointer_enter(data); break;
    case EventTriggerType::PointerExit: ui_cast<IPointerExitHandler>(c)->on_pointer_exit(data); break;
    case EventTriggerType::PointerDown: ui_cast<IPointerDownHandler>(c)->on_pointer_down(data); break;
    case EventTriggerType::PointerUp: ui_cast<IPointerUpHandler>(c)->on_pointer_up(data); break;
    case EventTriggerType::PointerClick: ui_cast<IPointerClickHandler>(c)->on_pointer_click(data); break;
    case EventTriggerType::Drag: ui_cast<IDragHandler>(c)->on_drag(data); break;
    case EventTriggerType::Drop: ui_cast<IDropHandler>(c)->on_drop(data); break;
    case EventTriggerType::Scroll: ui_cast<IScrollHandler>(c)->on_scroll(data); break;
    case EventTriggerType::UpdateSelected:
        ui_cast<IUpdateSelectedHandler>(c)->on_update_selected(data);
        break;
    case EventTriggerType::Select: ui_cast<ISelectHandler>(c)->on_select(data); break;
    case EventTriggerType::Deselect: ui_cast<IDeselectHandler>(c)->on_deselect(data); break;
    case EventTriggerType::InitializePotentialDrag:
        ui_cast<IInitializePotentialDragHandler>(c)->on_initialize_potential_drag(data);
        break;
    case EventTriggerType::BeginDrag: ui_cast<IBeginDragHandler>(c)->on_begin_drag(data); break;
    case EventTriggerType::EndDrag: ui_cast<IEndDragHandler>(c)->on_end_drag(data); break;
    }
}

} // namespace

// Both halves are needed. The interface is fixed by the component's class, while handles_event can
// change at run time: an EventTrigger has every interface but answers true only for kinds it has
// an entry for.
bool ExecuteEvents::handles(const Component* component, EventTriggerType type) {
    const IEventSystemHandler* h = interface_of(component, type);
    return h && h->handles_event(type);
}

// Only asks and calls no handler, so it can be used to find out who would take an event before one
// is sent.
bool ExecuteEvents::can_handle(const GameObject* target, EventTriggerType type) {
    if (!target || !target->active_in_hierarchy()) return false;
    for (const auto& c : target->components())
        if (c->is_active_and_enabled() && handles(c.get(), type)) return true;
    return false;
}

bool ExecuteEvents::execute(GameObject* target, PointerEventData& data, EventTriggerType type) {
    // False means that no handler was called, which execute_hierarchy takes as the sign to try the
    // parent.
    if (!target || !target->alive() || !target->active_in_hierarchy()) return false;
    // Handlers may add or destroy components while the event is delivered.
    std::vector<Ref<Component>> receivers;
    // The list is settled before the first call: a component added by a handler does not get this
    // event, and changes to the object's component list cannot upset the loop below.
    for (const auto& c : target->components())
        if (c->is_active_and_enabled() && handles(c.get(), type)) receivers.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : receivers) {
        Component* c = ref.get();
        // An earlier receiver may have destroyed or disabled this one. With receivers A, B and C,
        // where A disables B, only A and C are called.
        if (!c || !c->is_active_and_enabled()) continue;
        call(c, type, data);
        // Handlers return nothing, so being called counts as handling, and one receiver cannot
        // keep the event from the next.
        handled = true;
    }
    return handled;
}

// The search starts with the root itself, and a null root gives none. No event is sent on the way.
GameObject* ExecuteEvents::get_event_handler(GameObject* root, EventTriggerType type) {
    for (GameObject* go = root; go; go = go->parent_object())
        if (can_handle(go, type)) return go;
    return nullptr;
}

// The event stops at the first object where a handler ran, even if objects further up handle the
// kind too. The parent is read only after a step that called no one.
GameObject* ExecuteEvents::execute_hierarchy(GameObject* root, PointerEventData& data, EventTriggerType type) {
    for (GameObject* go = root; go; go = go->parent_object())
        if (execute(go, data, type)) return go;
    return nullptr;
}

} // namespace engine
