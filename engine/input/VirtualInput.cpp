/*
 * Stores the named axes and buttons that controls write and game code reads. An axis read merges
 * two stores: the handle registered under the name and the values named sources have written for
 * it. Buttons have a single store; a registered button points back at its registry, so a change of
 * its held state also enters the frame's edge sets, which end_frame empties. Handles are shared
 * with whoever registered them, so their registration state is cleared whenever they leave the
 * registry.
 */
#include "engine/input/VirtualInput.h"

#include <cmath>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

// Marks an edge only when the state changes, so pressing a held button again gives no second down
// edge. A press and a release within one frame leave both edges set while held() is already false.
void VirtualButton::pressed() {
    bool was = held_;
    held_ = true;
    if (registry_ && !was) registry_->mark(name_, true);
}

void VirtualButton::released() {
    bool was = held_;
    held_ = false;
    if (registry_ && was) registry_->mark(name_, false);
}

// Controls may keep their handles after the registry is gone. Clearing the back pointer stops a
// later pressed() from calling into a destroyed registry.
VirtualInput::~VirtualInput() {
    for (auto& [name, a] : axes_) a->registered_ = false;
    for (auto& [name, b] : buttons_) b->registry_ = nullptr;
}

bool VirtualInput::axis_exists(std::string_view name) const {
    return axes_.find(name) != axes_.end() || sources_.find(name) != sources_.end();
}

bool VirtualInput::register_axis(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis) return false;
    if (axis_exists(axis->name())) {
        if (axes_.find(axis->name())->second == axis) return true;
        log_error("There is already a virtual axis named " + axis->name() + " registered.");
        return false;
    }
    axis->registered_ = true;
    axes_.emplace(axis->name(), axis);
    return true;
}

void VirtualInput::unregister_axis(std::string_view name) {
    auto it = axes_.find(name);
    if (it == axes_.end()) return;
    // Must come before the erase, which invalidates the iterator and may drop the last reference
    // to the handle.
    it->second->registered_ = false;
    axes_.erase(it);
}

std::shared_ptr<VirtualAxis> VirtualInput::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : it->second;
}

float VirtualInput::get_axis(std::string_view name) const {
    auto it = axes_.find(name);
    float value = it == axes_.end() ? 0.0f : it->second->value();
    // A source replaces the value so far only when its magnitude is strictly larger. With the
    // handle at 0.5, "keyboard" at -1 and "script" at 1 the result is -1, because equal sources go
    // to the first in name order.
    if (auto s = sources_.find(name); s != sources_.end())
        for (const auto& [source, v] : s->second)
            if (std::abs(v) > std::abs(value)) value = v;
    return value;
}

// Writing 0 still leaves an entry, so the axis goes on existing until clear_source or remove_axis
// drops it.
void VirtualInput::set_source_axis(std::string_view source, std::string_view name, float value) {
    auto it = sources_.find(name);
    if (it == sources_.end()) it = sources_.emplace(std::string(name), std::map<std::string, float, std::less<>>{}).first;
    auto v = it->second.find(source);
    if (v == it->second.end()) it->second.emplace(std::string(source), value);
    else v->second = value;
}

float VirtualInput::source_axis(std::string_view source, std::string_view name) const {
    auto it = sources_.find(name);
    if (it == sources_.end()) return 0.0f;
    auto v = it->second.find(source);
    return v == it->second.end() ? 0.0f : v->second;
}

void VirtualInput::clear_source(std::string_view source) {
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (auto v = it->second.find(source); v != it->second.end()) it->second.erase(v);
        // An axis left without sources is erased too, otherwise axis_exists would still answer
        // true for it.
        it = it->second.empty() ? sources_.erase(it) : std::next(it);
    }
}

void VirtualInput::remove_axis(std::string_view name) {
    unregister_axis(name);
    if (auto it = sources_.find(name); it != sources_.end()) sources_.erase(it);
}

void VirtualInput::set_axis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        auto axis = std::make_shared<VirtualAxis>(std::string(name));
        register_axis(axis);
        it = axes_.find(name);
    }
    it->second->update(value);
}

bool VirtualInput::button_exists(std::string_view name) const { return buttons_.find(name) != buttons_.end(); }

bool VirtualInput::register_button(const std::shared_ptr<VirtualButton>& button) {
    if (!button) return false;
    if (button_exists(button->name())) {
        if (buttons_.find(button->name())->second == button) return true;
        log_error("There is already a virtual button named " + button->name() + " registered.");
        return false;
    }
    button->registry_ = this;
    buttons_.emplace(button->name(), button);
    return true;
}

// The handle keeps its held state and no up edge is marked, though get_button answers false from
// here on.
void VirtualInput::unregister_button(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) return;
    it->second->registry_ = nullptr;
    buttons_.erase(it);
}

std::shared_ptr<VirtualButton> VirtualInput::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

bool VirtualInput::get_button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second->held();
}

// Edges are looked up by name, apart from the button itself, so one marked before the button was
// unregistered still answers until end_frame.
bool VirtualInput::get_button_down(std::string_view name) const { return down_.find(name) != down_.end(); }
bool VirtualInput::get_button_up(std::string_view name) const { return up_.find(name) != up_.end(); }

void VirtualInput::set_button_down(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) {
        register_button(std::make_shared<VirtualButton>(std::string(name)));
        it = buttons_.find(name);
    }
    it->second->pressed();
}

// Releasing an unknown name registers it, but a fresh button is not held, so no up edge follows.
void VirtualInput::set_button_up(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) {
        register_button(std::make_shared<VirtualButton>(std::string(name)));
        it = buttons_.find(name);
    }
    it->second->released();
}

void VirtualInput::mark(const std::string& name, bool down) { (down ? down_ : up_).insert(name); }

void VirtualInput::end_frame() {
    down_.clear();
    up_.clear();
}

VirtualInput& virtual_input() { return Engine::current().input().virtual_input(); }

} // namespace engine
