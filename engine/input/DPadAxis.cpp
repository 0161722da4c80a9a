/*
 * Ties one finger to a pad and writes the pad's value to a named virtual axis. Presses go through
 * hold; pointer up, release_finger and disabling all end in let_go, which searches the other pads
 * for one still held on the same axis.
 */
#include "engine/input/DPadAxis.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"

namespace engine {

ENGINE_CLASS(DPadAxis, Behaviour, "DPadAxis") {
    c.field("axis_name", &DPadAxis::axis_name);
    c.method("release_finger", &DPadAxis::release_finger);
}

// The copy starts unheld: finger, press count and held value take their defaults.
DPadAxis::DPadAxis(const DPadAxis& other)
    : Behaviour(other), axis_name(other.axis_name), axis_multiplier_(other.axis_multiplier_) {}

void DPadAxis::on_pointer_down(int finger_id) {
    if (is_held() || finger_id < 0 || !is_active_and_enabled()) return;
    hold(finger_id);
}

void DPadAxis::on_pointer_up(int finger_id) {
    if (finger_id == last_finger_id_) let_go();
}

void DPadAxis::release_finger(int finger_id) {
    if (is_held() && finger_id == last_finger_id_) let_go();
}

void DPadAxis::on_disable() {
    if (is_held()) let_go();
}

void DPadAxis::hold(int finger_id) {
    // Shared by all pads, so a larger held_since_ means a later press.
    static unsigned long long presses = 0;
    last_finger_id_ = finger_id;
    held_since_ = ++presses;
    held_value_ = math::clamp(axis_multiplier_, -1.0f, 1.0f);
    virtual_input().set_axis(axis_name, held_value_);
}

void DPadAxis::let_go() {
    last_finger_id_ = kNoFinger;
    // Another pad still held on the axis keeps it (the one pressed last):
    // lifting the throttle finger must not wipe the brake held beside it.
    const DPadAxis* still = nullptr;
    for (const DPadAxis* pad : find_objects_of_type<DPadAxis>())
        if (pad != this && pad->is_held() && pad->axis_name == axis_name && (!still || pad->held_since_ > still->held_since_))
            still = pad;
    // With a throttle at 1 still held and a brake at -1 let go, the axis returns to 1.
    virtual_input().set_axis(axis_name, still ? still->held_value_ : 0.0f);
}

} // namespace engine
