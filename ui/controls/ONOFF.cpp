/*
 * Polls the toggle found at start once a frame, so no change event is needed; without a toggle
 * both images stay as they were.
 */
#include "ui/controls/ONOFF.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

ENGINE_CLASS(ONOFF, engine::Behaviour, "ONOFF") {}

void ONOFF::start() { toggle = get_component<engine::Toggle>(); }

void ONOFF::update() {
    if (!toggle) return;
    const bool is_on = toggle->is_on();
    if (on) on->set_enabled(is_on);
    if (off) off->set_enabled(!is_on);
}
