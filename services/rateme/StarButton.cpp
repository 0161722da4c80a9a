/*
 * Forwards pointer events from one star to its StarHandler: enter and exit pass the star's ID,
 * while a click passes none, so every star counts alike. Events are dropped until
 * StarHandler::start() has set Handler.
 */
#include "services/rateme/StarButton.h"

#include "services/rateme/StarHandler.h"

namespace DunvikGames::Rateme {

ENGINE_CLASS(StarButton, engine::Behaviour, "StarButton") {
    c.field("ID", &StarButton::ID);
}

void StarButton::on_pointer_enter(engine::PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->HoverStar(ID);
}

void StarButton::on_pointer_exit(engine::PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->HoverExitStar(ID);
}

void StarButton::on_pointer_click(engine::PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->StarClicked();
}

void StarButton::on_pointer_down(engine::PointerEventData&) {}

void StarButton::on_pointer_up(engine::PointerEventData&) {}

} // namespace DunvikGames::Rateme
