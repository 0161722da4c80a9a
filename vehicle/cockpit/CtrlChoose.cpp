/*
 * Holds the index of the chosen control scheme, keeps it in the preferences and shows its check
 * mark. The stored index is read at start; later choices pass through Choose, which stores,
 * reports and redraws.
 */
#include "vehicle/cockpit/CtrlChoose.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"

ENGINE_CLASS(CtrlChoose, engine::Behaviour, "CtrlChoose") {
    c.method("Freash", &CtrlChoose::Freash);
    c.method("Choose", &CtrlChoose::Choose);
    c.method("Choose1", &CtrlChoose::Choose1);
    c.method("Choose2", &CtrlChoose::Choose2);
    c.method("Choose3", &CtrlChoose::Choose3);
    c.method("ChooseNExtControl", &CtrlChoose::ChooseNExtControl);
    c.field("nowChoose", &CtrlChoose::nowChoose);
    c.enum_field("nowType", &CtrlChoose::nowType, "CtrlType", {"Buttons", "SteeringWheel", "Tilt"});
}

void CtrlChoose::start() {
    nowChoose = engine::prefs().get_int("CtrlType", 0);
    Freash();
}

void CtrlChoose::Freash() {
    // A stored scheme this settings panel has no check mark for shows the first one.
    if (nowChoose < 0 || nowChoose >= static_cast<int>(yess.size())) {
        engine::log_warning("CtrlChoose: no check mark for control scheme " + std::to_string(nowChoose), this);
        // Only the index in memory falls back to 0; the stored preference is not rewritten here.
        nowChoose = 0;
    }
    for (const auto& mark : yess)
        if (mark) mark->set_active(false);
    // The list can still be empty after the fallback, so index 0 needs this check too.
    if (!yess.empty() && yess[static_cast<std::size_t>(nowChoose)])
        yess[static_cast<std::size_t>(nowChoose)]->set_active(true);
}

void CtrlChoose::Choose(int id) {
    nowChoose = id;
    engine::prefs().set_int("CtrlType", id);
    engine::report_event("setting CtrlType " + std::to_string(id));
    nowType = static_cast<CtrlType>(id);
    Freash();
}

void CtrlChoose::ChooseNExtControl() {
    int count = static_cast<int>(yess.size());
    // Wraps after the last scheme: with three marks, 2 becomes (2 + 1) % 3 = 0.
    nowChoose = count > 0 ? (nowChoose + 1) % count : 0;
    Choose(nowChoose);
    // Posted after Choose, so that the new preference is already stored when listeners react.
    engine::notifications().post("FreashCtrl", this);
}
