#include "engine/input/DPadAxis.h"

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"

namespace engine {

ENGINE_CLASS(DPadAxis, Behaviour, "DPadAxis") {
    c.field("axis_name", &DPadAxis::axis_name);
    c.method("release_finger", &DPadAxis::release_finger);
}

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
    last_finger_id_ = finger_id;
    virtual_input().set_axis(axis_name, math::clamp(axis_multiplier_, -1.0f, 1.0f));
}

void DPadAxis::let_go() {
    last_finger_id_ = kNoFinger;
    virtual_input().set_axis(axis_name, 0.0f);
}

} // namespace engine
