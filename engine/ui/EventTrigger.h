#pragma once
// Runs callbacks for the UI events of its object: one entry per event kind
// (an entry holds the kind and an event of callbacks; several entries of one
// kind all run, in order). It takes part only in the kinds it has entries for,
// so events of other kinds go on to the parents. A subclass that overrides a
// handler answers true for that kind in handles_event; the kinds it does not
// override still run through the entries.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType event_id = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Appends an entry of that kind and answers its callback event (valid
    // until the next entry is added).
    Event<PointerEventData&>& add_entry(EventTriggerType type);
    bool has_entry(EventTriggerType type) const;
    bool handles_event(EventTriggerType type) const override { return has_entry(type); }

    void on_pointer_enter(PointerEventData& data) override { execute(EventTriggerType::PointerEnter, data); }
    void on_pointer_exit(PointerEventData& data) override { execute(EventTriggerType::PointerExit, data); }
    void on_pointer_down(PointerEventData& data) override { execute(EventTriggerType::PointerDown, data); }
    void on_pointer_up(PointerEventData& data) override { execute(EventTriggerType::PointerUp, data); }
    void on_pointer_click(PointerEventData& data) override { execute(EventTriggerType::PointerClick, data); }
    void on_initialize_potential_drag(PointerEventData& data) override {
        execute(EventTriggerType::InitializePotentialDrag, data);
    }
    void on_begin_drag(PointerEventData& data) override { execute(EventTriggerType::BeginDrag, data); }
    void on_drag(PointerEventData& data) override { execute(EventTriggerType::Drag, data); }
    void on_end_drag(PointerEventData& data) override { execute(EventTriggerType::EndDrag, data); }
    void on_drop(PointerEventData& data) override { execute(EventTriggerType::Drop, data); }
    void on_scroll(PointerEventData& data) override { execute(EventTriggerType::Scroll, data); }
    void on_update_selected(PointerEventData& data) override { execute(EventTriggerType::UpdateSelected, data); }
    void on_select(PointerEventData& data) override { execute(EventTriggerType::Select, data); }
    void on_deselect(PointerEventData& data) override { execute(EventTriggerType::Deselect, data); }

protected:
    // Runs the entries of that kind.
    void execute(EventTriggerType type, PointerEventData& data);
};

} // namespace engine
