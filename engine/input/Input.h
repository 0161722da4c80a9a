#pragma once
// Keys (the back key is Escape), the pointer, tilt (device acceleration) and
// named virtual axes and buttons. Changes made between frames (by the app's
// script or a test) take effect at the start of the next frame: a press is
// "down" during that frame and held until released; press_key releases the
// key again one frame later. Named axes and buttons live in the on-screen
// controls' registry (VirtualInput, see there), which the calls below read
// and write: there is one registry of names.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"

namespace engine {

class GameObject;

enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
};

// "Escape", "A", "Alpha1", "F5", ... (KeyCode::None when unknown).
KeyCode key_from_name(std::string_view name);
std::string key_name(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger_id = 0;
    Vector2 position{0, 0};
    Vector2 delta_position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- reading (game code)
    bool get_key(KeyCode key) const { return held_.count(key) > 0; }
    bool get_key_down(KeyCode key) const { return down_.count(key) > 0; }
    bool get_key_up(KeyCode key) const { return up_.count(key) > 0; }
    bool any_key_down() const { return !down_.empty(); }
    // Mouse buttons 0..2 (0 is the primary pointer, also the first touch).
    bool get_mouse_button(int button) const;
    bool get_mouse_button_down(int button) const;
    bool get_mouse_button_up(int button) const;
    Vector2 mouse_position() const { return pointer_; }
    // An axis that is not registered reads 0.
    float get_axis(std::string_view name) const { return virtual_.get_axis(name); }
    float get_axis_raw(std::string_view name) const { return get_axis(name); }
    bool has_axis(std::string_view name) const { return virtual_.axis_exists(name); }
    bool get_button(std::string_view name) const { return virtual_.get_button(name); }
    bool get_button_down(std::string_view name) const { return virtual_.get_button_down(name); }
    bool get_button_up(std::string_view name) const { return virtual_.get_button_up(name); }
    VirtualInput& virtual_input() { return virtual_; }
    Vector3 acceleration() const { return acceleration_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }

    // --- feeding (app script, tests, on-screen controls)
    void press_key(KeyCode key);           // down next frame, up the frame after
    void set_key(KeyCode key, bool held);  // held from next frame until released
    void set_pointer_position(Vector2 p) { pointer_ = p; }
    void set_mouse_button(int button, bool held) { set_key(mouse_key(button), held); }
    // Named axes and buttons are set at once (on-screen controls set them in their step).
    // set_axis is the script's own source of the axis (see VirtualInput): it
    // combines with the on-screen controls' value instead of overwriting it.
    static constexpr std::string_view kScriptSource = "script";
    void set_axis(std::string_view name, float value) { virtual_.set_source_axis(kScriptSource, name, value); }
    void remove_axis(std::string_view name) { virtual_.remove_axis(name); }
    void set_button(std::string_view name, bool held) { virtual_.set_button(name, held); }
    void set_acceleration(Vector3 a) { acceleration_ = a; }
    void set_touches(std::vector<Touch> touches) { touches_ = std::move(touches); }

    // Presses a UI object as a finger would (set by the UI event system; false when
    // there is none or the object cannot be pressed).
    bool click(GameObject& target) { return click_handler_ ? click_handler_(target) : false; }
    void set_click_handler(std::function<bool(GameObject&)> handler) { click_handler_ = std::move(handler); }

    // --- frame loop
    void begin_frame();
    void end_frame();

private:
    static KeyCode mouse_key(int button);
    struct Change {
        KeyCode key;
        bool held;
    };
    std::set<KeyCode> held_, down_, up_;
    std::vector<Change> queued_;
    std::vector<KeyCode> release_next_;
    VirtualInput virtual_;
    Vector2 pointer_{0, 0};
    Vector3 acceleration_{0, 0, -1};
    std::vector<Touch> touches_;
    std::function<bool(GameObject&)> click_handler_;
};

// The current engine's input.
Input& input();

} // namespace engine
