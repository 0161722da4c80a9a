/*
 * Turns a touch pedal into one that switches the fuel drain of the OilAdder singleton. start
 * decides once whether the pad burns fuel; from then on presses and releases either go straight to
 * the base pedal or pass through the fuel check.
 */
#include "garage/OilDPadAxis.h"

#include "engine/core/GameObject.h"
#include "garage/OilAdder.h"
#include "missions/selection/ModeInfo.h"

ENGINE_CLASS(OilDPadAxis, engine::DPadAxis, "OilDPadAxis") {
    c.field("useOil", &OilDPadAxis::useOil);
    c.field("isBreak", &OilDPadAxis::isBreak);
}

// The mode and isBreak are read only here, so changing either later leaves useOil as it was.
void OilDPadAxis::start() { useOil = ModeInfo::GetSington()->IsInFreeMode() && !isBreak; }

void OilDPadAxis::on_pointer_down(int finger_id) {
    if (!useOil) {
        DPadAxis::on_pointer_down(finger_id);
        return;
    }
    if (is_held() || finger_id < 0 || !is_active_and_enabled()) return;
    OilAdder* oil = OilAdder::GetSington();
    // This comes before the fuel check, so a press on an empty tank still turns the drain on
    // although hold is skipped.
    oil->decreaseOil = true;
    if (oil->OilPesent() > 0) hold(finger_id);
}

void OilDPadAxis::on_pointer_up(int finger_id) {
    // Only the finger that last held the pad stops the drain, compared before the base handles the
    // release.
    if (useOil && finger_id == last_finger_id()) OilAdder::GetSington()->decreaseOil = false;
    DPadAxis::on_pointer_up(finger_id);
}
