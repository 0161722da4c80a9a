/*
 * Sets an input axis by button press; the gear toggle is read only at the press, so switching it
 * while holding changes nothing, and without a toggle the axis goes negative.
 */
#include "vehicle/cockpit/ThrottleCtrl1.h"

#include "engine/input/VirtualInput.h"

ENGINE_CLASS(ThrottleCtrl1, engine::Behaviour, "ThrottleCtrl1") {
    c.method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown);
    c.method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
    c.field("Name", &ThrottleCtrl1::Name);
}

void ThrottleCtrl1::OnThrottleDown() {
    if (gears && gears->is_on()) engine::virtual_input().set_axis_positive(Name);
    else engine::virtual_input().set_axis_negative(Name);
}

void ThrottleCtrl1::OnThrottleUp() { engine::virtual_input().set_axis_zero(Name); }
