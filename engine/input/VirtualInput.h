#pragma once
// The registry of named virtual axes and buttons: the on-screen controls
// (d-pad, joystick, steering buttons, tilt) register and write them, the
// vehicle and the level code read them. It is the one registry of named axes
// and buttons in the engine: engine::Input::get_axis / get_button and the
// app's scripted "axis" steps answer and write the same entries.
//
// Several sources may drive one axis: the registered handle (the on-screen
// controls), and any number of named sources besides (a script's "axis" step,
// a keyboard), each writing its own value. Reading the axis answers the value
// of larger magnitude among them (the handle's on a tie), so a script or a key
// steers while an on-screen pedal is held, and no source wipes another's value.
//
// Reading an axis that neither a handle nor a source drives answers 0; a button
// that is not registered is not held. Writing by name (set_axis, set_axis_positive, ...,
// set_button_down) registers a fresh entry under the name when none is there.
// Registering a second handle under a taken name logs an error and keeps the
// first. Button edges (down / up this frame) last until the end of the frame
// in which they happened (or, when set between frames, through the next one).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

namespace engine {

class VirtualInput {
public:
    VirtualInput() = default;
    VirtualInput(const VirtualInput&) = delete;
    ~VirtualInput();

    // --- axes
    // Whether a handle is registered under the name or a source has written it.
    bool axis_exists(std::string_view name) const;
    bool register_axis(const std::shared_ptr<VirtualAxis>& axis);
    void unregister_axis(std::string_view name);
    // The registered handle, or none.
    std::shared_ptr<VirtualAxis> axis(std::string_view name) const;
    float get_axis(std::string_view name) const;
    void set_axis(std::string_view name, float value);
    void set_axis_positive(std::string_view name) { set_axis(name, 1.0f); }
    void set_axis_negative(std::string_view name) { set_axis(name, -1.0f); }
    void set_axis_zero(std::string_view name) { set_axis(name, 0.0f); }
    // A named source's own value of an axis (0 when it has written none).
    void set_source_axis(std::string_view source, std::string_view name, float value);
    float source_axis(std::string_view source, std::string_view name) const;
    // Drops every value the source has written.
    void clear_source(std::string_view source);
    // Drops the axis: its registered handle and every source's value of it.
    void remove_axis(std::string_view name);

    // --- buttons
    bool button_exists(std::string_view name) const;
    bool register_button(const std::shared_ptr<VirtualButton>& button);
    void unregister_button(std::string_view name);
    std::shared_ptr<VirtualButton> button(std::string_view name) const;
    bool get_button(std::string_view name) const;
    bool get_button_down(std::string_view name) const;
    bool get_button_up(std::string_view name) const;
    void set_button_down(std::string_view name);
    void set_button_up(std::string_view name);
    void set_button(std::string_view name, bool held) { held ? set_button_down(name) : set_button_up(name); }

    // Clears this frame's button edges (the input's end of frame).
    void end_frame();

private:
    friend class VirtualButton;
    void mark(const std::string& name, bool down);

    std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>> axes_;
    // Axis name -> source name -> that source's value.
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> sources_;
    std::map<std::string, std::shared_ptr<VirtualButton>, std::less<>> buttons_;
    std::set<std::string, std::less<>> down_, up_;
};

// The current engine's registry.
VirtualInput& virtual_input();

} // namespace engine
