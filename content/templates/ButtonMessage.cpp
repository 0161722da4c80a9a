/*
 * At start, hooks the click of the Button on the same object, if there is one, and reads the
 * message name at each click, not at start.
 */
#include "content/templates/ButtonMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace content {

ENGINE_CLASS(ButtonMessage, engine::Behaviour, "ButtonMessage") { c.field("method", &ButtonMessage::method); }

void ButtonMessage::start() {
    auto* button = game_object()->get_component<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonMessage> self(this);
    button->on_click.add_listener([self] {
        if (self) self->game_object()->send_message_upwards(self->method);
    });
}

} // namespace content
