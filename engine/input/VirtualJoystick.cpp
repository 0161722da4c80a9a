/*
 * Turns one finger's drag into a clamped knob offset and writes that offset, scaled by the range,
 * to up to two virtual axes. Enabling fixes the centre and registers the axis handles; a pointer
 * down then claims the stick until the same finger lifts, and other fingers are ignored meanwhile.
 * Every change of the offset goes through apply, which moves the object and updates the handles
 * together, so knob and axes agree.
 */
#include "engine/input/VirtualJoystick.h"

#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"

namespace engine {

ENGINE_CLASS(VirtualJoystick, Behaviour, "VirtualJoystick") {
    c.field("horizontal_axis_name", &VirtualJoystick::horizontal_axis_name);
    c.field("vertical_axis_name", &VirtualJoystick::vertical_axis_name);
    c.field("use_horizontal", &VirtualJoystick::use_horizontal);
    c.field("use_vertical", &VirtualJoystick::use_vertical);
    c.field("movement_range", &VirtualJoystick::movement_range);
}

// Copies the settings only: the copy starts with no finger and no axis handles, and makes its own
// handles when enabled. A new setting has to be added here by hand.
VirtualJoystick::VirtualJoystick(const VirtualJoystick& other)
    : Behaviour(other),
      horizontal_axis_name(other.horizontal_axis_name),
      vertical_axis_name(other.vertical_axis_name),
      use_horizontal(other.use_horizontal),
      use_vertical(other.use_vertical),
      movement_range(other.movement_range) {}

void VirtualJoystick::on_enable() {
    Vector3 p = transform()->position();
    // Has to be read before apply below, which places the object relative to the centre.
    center_ = {p.x, p.y};
    offset_ = {0, 0};
    finger_id_ = -1;
    VirtualInput& registry = virtual_input();
    if (use_horizontal) {
        // The handle is reused across enables unless the axis was renamed, since a handle's name
        // is fixed when it is made.
        if (!horizontal_ || horizontal_->name() != horizontal_axis_name)
            horizontal_ = std::make_shared<VirtualAxis>(horizontal_axis_name);
        registry.register_axis(horizontal_);
    }
    if (use_vertical) {
        if (!vertical_ || vertical_->name() != vertical_axis_name)
            vertical_ = std::make_shared<VirtualAxis>(vertical_axis_name);
        registry.register_axis(vertical_);
    }
    apply({0, 0});
}

void VirtualJoystick::on_disable() {
    apply({0, 0});
    finger_id_ = -1;
    Vector3 p = transform()->position();
    transform()->set_position({center_.x, center_.y, p.z});
    VirtualInput& registry = virtual_input();
    // Unregisters only a handle that is this stick's own, so another control's axis of the same
    // name stays. The use flags are not consulted, so an axis registered before its flag was
    // turned off is still removed.
    for (auto* axis : {&horizontal_, &vertical_})
        if (*axis && registry.axis(( *axis)->name()) == *axis) registry.unregister_axis((*axis)->name());
}

void VirtualJoystick::on_pointer_down(int finger_id, Vector2 position) {
    // Negative ids are refused because -1 stands for no finger.
    if (finger_id_ != -1 || finger_id < 0 || !is_active_and_enabled()) return;
    finger_id_ = finger_id;
    on_drag(finger_id, position);
}

void VirtualJoystick::on_drag(int finger_id, Vector2 position) {
    if (finger_id != finger_id_ || finger_id_ == -1) return;
    Vector2 offset = position - center_;
    // An unused direction is dropped before the length is taken, so it cannot shorten the other
    // one.
    if (!use_horizontal) offset.x = 0;
    if (!use_vertical) offset.y = 0;
    float range = movement_range > 0 ? movement_range : 0.0f;
    float length = math::magnitude(offset);
    // Scales both parts alike to keep the direction: with range 100, an offset of (300, 400) has
    // length 500 and becomes (60, 80), giving axes 0.6 and 0.8.
    if (length > range) offset = length > 0 ? offset * (range / length) : Vector2{0, 0};
    apply(offset);
}

void VirtualJoystick::on_pointer_up(int finger_id) {
    if (finger_id != finger_id_) return;
    finger_id_ = -1;
    apply({0, 0});
}

void VirtualJoystick::apply(Vector2 offset) {
    offset_ = offset;
    Vector3 p = transform()->position();
    transform()->set_position({center_.x + offset.x, center_.y + offset.y, p.z});
    // A range of 0 or less pins the knob to the centre in on_drag; dividing by 1 here then gives 0
    // instead of a division by zero.
    float range = movement_range > 0 ? movement_range : 1.0f;
    if (use_horizontal && horizontal_) horizontal_->update(offset.x / range);
    if (use_vertical && vertical_) vertical_->update(offset.y / range);
}

} // namespace engine
