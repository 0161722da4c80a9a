#pragma once
// An on-screen thumb stick. Its object's position (x, y, in screen pixels) when
// it is enabled is the centre; dragging a finger moves the knob (the object)
// towards the finger, at most movement_range pixels from the centre, and the
// knob's offset divided by the range is written to the horizontal and the
// vertical virtual axis (each -1..1). Lifting the finger puts the knob back
// and both axes to 0. The stick registers its axes while it is enabled.
//
// The UI layer calls on_pointer_down, on_drag and on_pointer_up with the
// finger's id and its screen position.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/VirtualAxis.h"

namespace engine {

class VirtualJoystick : public Behaviour {
    ENGINE_COMPONENT(VirtualJoystick)
public:
    VirtualJoystick() = default;
    VirtualJoystick(const VirtualJoystick& other);

    std::string horizontal_axis_name = "Horizontal";
    std::string vertical_axis_name = "Vertical";
    bool use_horizontal = true;
    bool use_vertical = true;
    float movement_range = 100.0f;  // pixels

    void on_pointer_down(int finger_id, Vector2 position);
    void on_drag(int finger_id, Vector2 position);
    void on_pointer_up(int finger_id);

    int finger_id() const { return finger_id_; }
    Vector2 center() const { return center_; }
    // The knob's offset from the centre, in pixels.
    Vector2 knob_offset() const { return offset_; }

    void on_enable() override;
    void on_disable() override;

private:
    void apply(Vector2 offset);
    std::shared_ptr<VirtualAxis> horizontal_, vertical_;
    Vector2 center_{0, 0};
    Vector2 offset_{0, 0};
    int finger_id_ = -1;
};

} // namespace engine
