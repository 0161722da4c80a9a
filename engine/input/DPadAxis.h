#pragma once
// One direction pad of the on-screen controls (a pedal, a steering button):
// while a finger holds it, it writes its axis multiplier (clamped to -1..1)
// to its named virtual axis; when that finger lifts, or is released by code,
// the axis goes back to 0, or to the value of another pad still held on it
// (the one pressed last). One finger holds the pad at a time; other fingers
// are ignored until it lets go. Several pads may write the same axis (the
// throttle and the brake pedal both write "Vertical").
//
// The UI layer calls on_pointer_down / on_pointer_up with the finger's id;
// they are virtual so that a game control can add its own rule to a press
// (and call DPadAxis's versions, or hold / let_go, for the usual behaviour).

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class DPadAxis : public Behaviour {
    ENGINE_COMPONENT(DPadAxis)
public:
    static constexpr int kNoFinger = -1;

    DPadAxis() = default;
    DPadAxis(const DPadAxis& other);

    std::string axis_name = "Horizontal";

    float axis_multiplier() const { return axis_multiplier_; }
    // Takes effect at the next press.
    void set_axis_multiplier(float multiplier) { axis_multiplier_ = multiplier; }
    // The finger holding the pad, or kNoFinger (-1).
    int last_finger_id() const { return last_finger_id_; }
    bool is_held() const { return last_finger_id_ != kNoFinger; }

    virtual void on_pointer_down(int finger_id);
    virtual void on_pointer_up(int finger_id);
    // Lets go of the finger if it holds the pad: the axis goes to 0.
    void release_finger(int finger_id);

    // Losing the object or the component lets go of the finger.
    void on_disable() override;

protected:
    // Holds the pad with the finger and writes the multiplier to the axis.
    void hold(int finger_id);
    // Writes 0 to the axis and forgets the finger.
    void let_go();

private:
    float axis_multiplier_ = 1.0f;
    int last_finger_id_ = kNoFinger;
    // When the held pad was pressed (a running count) and the value it wrote.
    unsigned long long held_since_ = 0;
    float held_value_ = 0.0f;
};

} // namespace engine
