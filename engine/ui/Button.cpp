/*
 * Turns a left-button pointer click into on_click; press() holds the shared check and can also be
 * called directly.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_CLASS(Button, Selectable, "Button") {}

void Button::press() {
    if (!is_active_and_enabled() || !is_interactable()) return;
    on_click.invoke();
}

void Button::on_pointer_click(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    press();
}

} // namespace engine
