/*
 * Picks the visible driving control from the stored scheme number. The first choice at start takes
 * the same route as later ones: a notification, then the preference, then ChangeCtrl. The ChangeTo
 * methods skip the preference and do not save it.
 */
#include "vehicle/cockpit/CarControlUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"

ENGINE_CLASS(CarControlUI, engine::Behaviour, "CarControlUI") {
    c.method("FreashCtrl", &CarControlUI::FreashCtrl);
    c.method("ChangeCtrl", &CarControlUI::ChangeCtrl);
    c.method("ChangeTo1", &CarControlUI::ChangeTo1);
    c.method("ChangeTo2", &CarControlUI::ChangeTo2);
    c.method("ChangeTo3", &CarControlUI::ChangeTo3);
    c.field("nowId", &CarControlUI::nowId);
    c.enum_field("nowType", &CarControlUI::nowType, "CtrlType", {"Buttons", "SteeringWheel", "Tilt"});
}

void CarControlUI::start() {
    // Observing comes before posting, or this panel would miss its own first message.
    engine::notifications().add_observer(this, "FreashCtrl");
    engine::notifications().post("FreashCtrl", this);
}

void CarControlUI::FreashCtrl(const engine::Notification&) { ChangeCtrl(engine::prefs().get_int("CtrlType", 0)); }

void CarControlUI::ChangeCtrl(int id) {
    // A scheme the panel has no control for (a damaged save, a short panel)
    // falls back to the buttons rather than leaving the player without controls.
    if (id < 0 || id >= static_cast<int>(contrls.size())) {
        engine::log_warning("CarControlUI: no control for scheme " + std::to_string(id) + "; using the buttons", this);
        id = 0;
        if (contrls.empty()) return;
    }
    // Hiding all first keeps an object visible that is listed under two schemes when one is
    // chosen.
    for (const auto& control : contrls)
        if (control) control->set_active(false);
    if (contrls[static_cast<std::size_t>(id)]) contrls[static_cast<std::size_t>(id)]->set_active(true);
    nowId = id;
    nowType = static_cast<CtrlChoose::CtrlType>(id);
}
