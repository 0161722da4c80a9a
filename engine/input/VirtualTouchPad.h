#pragma once
// An on-screen touch pad: a finger dragged over it turns its movement into two
// virtual axes, in screen pixels per second (the frame's drag divided by the
// frame time), so a reader that multiplies by the frame time gets the drag
// itself. A finger that rests, or no finger, reads 0. The pad registers its
// axes while it is enabled.
//
// The UI layer calls on_pointer_down, on_drag and on_pointer_up with the
// finger's id and its screen position.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/VirtualAxis.h"

namespace engine {

class VirtualTouchPad : public Behaviour {
    ENGINE_COMPONENT(VirtualTouchPad)
public:
    VirtualTouchPad() = default;
    VirtualTouchPad(const VirtualTouchPad& other);

    std::string horizontal_axis_name = "Horizontal";
    std::string vertical_axis_name = "Vertical";

    void on_pointer_down(int finger_id, Vector2 position);
    void on_drag(int finger_id, Vector2 position);
    void on_pointer_up(int finger_id);

    int finger_id() const { return finger_id_; }

    void on_enable() override;
    void on_disable() override;
    // Writes the drag gathered since the last frame and starts a new one.
    void update() override;

private:
    void write(Vector2 value);
    std::shared_ptr<VirtualAxis> horizontal_, vertical_;
    Vector2 last_{0, 0};
    Vector2 moved_{0, 0};
    int finger_id_ = -1;
};

} // namespace engine
