#pragma once
// A button: a click on it (press and release over it without dragging away)
// raises on_click while it is active and interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<> on_click;

    // Raises on_click when the button is active and interactable (a click does this).
    void press();
    void on_pointer_click(PointerEventData& data) override;
};

} // namespace engine
