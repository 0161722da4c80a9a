#pragma once
// The UI events and the handler interfaces components implement to receive
// them (a Button implements IPointerClickHandler). The event system calls a
// handler on the enabled components of the object the pointer is on; for
// down, click, drag, scroll and the like the event goes to the nearest object
// up the parents that has a handler for it. A component may decline a kind it
// implements through handles_event (the event then goes further up).

#include <string_view>

namespace engine {

struct PointerEventData;

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    Drag, Drop, Scroll, UpdateSelected, Select, Deselect,
    InitializePotentialDrag, BeginDrag, EndDrag,
};

std::string_view event_trigger_type_name(EventTriggerType type);

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
    virtual bool handles_event(EventTriggerType) const { return true; }
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void on_pointer_enter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void on_pointer_exit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void on_pointer_down(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void on_pointer_up(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void on_pointer_click(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void on_initialize_potential_drag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void on_begin_drag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void on_drag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void on_end_drag(PointerEventData& data) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void on_drop(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void on_scroll(PointerEventData& data) = 0;
};
// Selection: the event data is the pointer's that caused it, or a blank one.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void on_update_selected(PointerEventData& data) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void on_select(PointerEventData& data) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void on_deselect(PointerEventData& data) = 0;
};

} // namespace engine
