/*
 * Gathers a finger's movement between frames and publishes it as a speed on two virtual axes. Drag
 * calls only add to a running sum; update, once a frame, divides the sum by the frame time, writes
 * it and clears it. Enabling and disabling reset the sum and the finger, and write 0 to the
 * handles.
 */
#include "engine/input/VirtualTouchPad.h"

#include "engine/input/VirtualInput.h"
#include "engine/time/TimeState.h"

namespace engine {

ENGINE_CLASS(VirtualTouchPad, Behaviour, "VirtualTouchPad") {
    c.field("horizontal_axis_name", &VirtualTouchPad::horizontal_axis_name);
    c.field("vertical_axis_name", &VirtualTouchPad::vertical_axis_name);
}

VirtualTouchPad::VirtualTouchPad(const VirtualTouchPad& other)
    : Behaviour(other),
      horizontal_axis_name(other.horizontal_axis_name),
      vertical_axis_name(other.vertical_axis_name) {}

void VirtualTouchPad::on_enable() {
    moved_ = {0, 0};
    finger_id_ = -1;
    VirtualInput& registry = virtual_input();
    if (!horizontal_ || horizontal_->name() != horizontal_axis_name)
        horizontal_ = std::make_shared<VirtualAxis>(horizontal_axis_name);
    if (!vertical_ || vertical_->name() != vertical_axis_name)
        vertical_ = std::make_shared<VirtualAxis>(vertical_axis_name);
    registry.register_axis(horizontal_);
    registry.register_axis(vertical_);
    write({0, 0});
}

void VirtualTouchPad::on_disable() {
    write({0, 0});
    finger_id_ = -1;
    moved_ = {0, 0};
    VirtualInput& registry = virtual_input();
    // The identity check leaves an axis alone when another control's handle holds the name.
    for (auto* axis : {&horizontal_, &vertical_})
        if (*axis && registry.axis((*axis)->name()) == *axis) registry.unregister_axis((*axis)->name());
}

void VirtualTouchPad::on_pointer_down(int finger_id, Vector2 position) {
    if (finger_id_ != -1 || finger_id < 0 || !is_active_and_enabled()) return;
    finger_id_ = finger_id;
    // Only the starting point is kept, so touching down somewhere new counts as no movement.
    last_ = position;
}

void VirtualTouchPad::on_drag(int finger_id, Vector2 position) {
    if (finger_id != finger_id_ || finger_id_ == -1) return;
    // Several drags may arrive in one frame, so their steps are summed rather than overwritten.
    moved_ = moved_ + (position - last_);
    last_ = position;
}

// The gathered movement is kept, so a drag made just before lifting still reaches the axes in the
// next update.
void VirtualTouchPad::on_pointer_up(int finger_id) {
    if (finger_id != finger_id_) return;
    finger_id_ = -1;
}

void VirtualTouchPad::update() {
    const float dt = Time::delta_time();
    // Drags of 3 and 5 pixels in a frame of 0.02 s give 8 / 0.02 = 400 pixels per second. When the
    // frame time is 0 the axes read 0 and that movement is dropped.
    write(dt > 0 ? moved_ * (1.0f / dt) : Vector2{0, 0});
    moved_ = {0, 0};
}

void VirtualTouchPad::write(Vector2 value) {
    if (horizontal_) horizontal_->update(value.x);
    if (vertical_) vertical_->update(value.y);
}

} // namespace engine
