/*
 * Translates key codes to and from names and turns queued key changes into per-frame state.
 * press_key and set_key only append to queues; begin_frame applies queued_ to held_, down_ and
 * up_, and end_frame clears the one-frame part. Each frame therefore needs begin_frame before keys
 * are read and end_frame afterwards.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct KeyName {
    KeyCode key;
    const char* name;
};
const KeyName kKeyNames[] = {
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Space, "Space"},
    {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"}, {KeyCode::Mouse0, "Mouse0"}, {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
};
} // namespace

KeyCode key_from_name(std::string_view name) {
    for (const auto& k : kKeyNames)
        if (name == k.name) return k.key;
    // Letters, digits and function keys are computed from the first code of their run, so KeyCode
    // must keep each run consecutive.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {  // F1..F12: no digits to overflow
        // At most two digits reach this loop, so n cannot exceed 99; "F12" gives 12, and "F13"
        // falls through to None.
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

std::string key_name(KeyCode key) {
    for (const auto& k : kKeyNames)
        if (k.key == key) return k.name;
    int v = static_cast<int>(key);
    if (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z))
        return std::string(1, static_cast<char>('A' + v - static_cast<int>(KeyCode::A)));
    if (v >= static_cast<int>(KeyCode::Alpha0) && v <= static_cast<int>(KeyCode::Alpha9))
        return "Alpha" + std::to_string(v - static_cast<int>(KeyCode::Alpha0));
    if (v >= static_cast<int>(KeyCode::F1) && v <= static_cast<int>(KeyCode::F12))
        return "F" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
    return "None";
}

// Any number other than 1 or 2, negative ones included, counts as Mouse0.
KeyCode Input::mouse_key(int button) {
    switch (button) {
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::Mouse0;
    }
}

bool Input::get_mouse_button(int b) const { return get_key(mouse_key(b)); }
bool Input::get_mouse_button_down(int b) const { return get_key_down(mouse_key(b)); }
bool Input::get_mouse_button_up(int b) const { return get_key_up(mouse_key(b)); }

// Called between frames, the key goes down in the next frame and up in the one after. Called
// within a frame, end_frame queues the release behind the press, so the next begin_frame reports
// both down and up.
void Input::press_key(KeyCode key) {
    queued_.push_back({key, true});
    release_next_.push_back(key);
}

void Input::set_key(KeyCode key, bool held) { queued_.push_back({key, held}); }

void Input::begin_frame() {
    for (const Change& c : queued_) {
        // Only a real change of state sets an edge: holding an already held key does not report
        // down again.
        if (c.held && !held_.count(c.key)) {
            held_.insert(c.key);
            down_.insert(c.key);
        } else if (!c.held && held_.count(c.key)) {
            held_.erase(c.key);
            up_.insert(c.key);
        }
    }
    queued_.clear();
    scroll_ = queued_scroll_;
    queued_scroll_ = {0, 0};
}

void Input::end_frame() {
    scroll_ = {0, 0};
    down_.clear();
    up_.clear();
    virtual_.end_frame();
    // Queued rather than applied here, so that the next begin_frame reports the release as an up
    // edge.
    for (KeyCode k : release_next_) queued_.push_back({k, false});
    release_next_.clear();
}

Input& input() { return Engine::current().input(); }

} // namespace engine
