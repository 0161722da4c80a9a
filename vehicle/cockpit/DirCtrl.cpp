/*
 * Switches between drive and reverse by setting the pedal's multiplier together with the button
 * shown; start selects drive, so the two agree from the beginning.
 */
#include "vehicle/cockpit/DirCtrl.h"

#include "engine/core/GameObject.h"

namespace {
void show(const engine::Ref<TwoStateButton>& button, bool on) {
    if (button) button->game_object()->set_active(on);
}
} // namespace

ENGINE_CLASS(DirCtrl, engine::Behaviour, "DirCtrl") {
    c.method("OnUp", &DirCtrl::OnUp);
    c.method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::start() { OnUp(); }

void DirCtrl::OnUp() {
    if (button) button->set_axis_multiplier(1.0f);
    show(rButton, false);
    show(dButton, true);
}

void DirCtrl::OnDown() {
    show(rButton, true);
    show(dButton, false);
    if (button) button->set_axis_multiplier(-1.0f);
}
