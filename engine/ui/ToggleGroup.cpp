/*
 * Holds the list of toggles that have joined and enforces the rule of a single choice among them.
 * A toggle that turns on calls notify_toggle_on, which switches the others off through their own
 * setters; those in turn ask the group whether going off is allowed. Registration order decides
 * which toggle counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_CLASS(ToggleGroup, Behaviour, "ToggleGroup") {}

void ToggleGroup::register_toggle(Toggle* toggle) {
    // A repeated registration keeps the existing entry and its position.
    remove_dead(toggles_);
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::unregister_toggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::notify_toggle_on(Toggle* toggle, bool send_callback) {
    // A copy of the list, since listeners run by the setters below may register or unregister
    // toggles during the loop.
    auto list = toggles();
    if (std::find(list.begin(), list.end(), toggle) == list.end()) {
        log_error("Toggle " + (toggle ? toggle->name() : std::string("none")) + " is not part of ToggleGroup " +
                      name(),
                  this);
        return;
    }
    for (Toggle* t : list) {
        if (t == toggle) continue;
        if (send_callback) t->set_is_on(false);
        else t->set_is_on_without_notify(false);
    }
}

bool ToggleGroup::any_toggles_on() const {
    for (Toggle* t : toggles())
        if (t->is_on()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->is_on()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::get_first_active_toggle() const {
    auto on = active_toggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::set_all_toggles_off(bool send_callback) {
    bool old = allow_switch_off_;
    // Without this, an active group would make the last toggle turn itself back on in Toggle::set.
    allow_switch_off_ = true;
    for (Toggle* t : toggles()) {
        if (send_callback) t->set_is_on(false);
        else t->set_is_on_without_notify(false);
    }
    allow_switch_off_ = old;
}

void ToggleGroup::ensure_valid_state() {
    auto list = toggles();
    if (!allow_switch_off_ && !any_toggles_on() && !list.empty()) {
        list.front()->set_is_on(true);
        notify_toggle_on(list.front());
    }
    // With A off and B and C on, in that order of registration, B stays on and C goes off.
    auto on = active_toggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->set_is_on(false);
    }
}

void ToggleGroup::on_enable() { ensure_valid_state(); }
// Checked again because toggles join in their own on_enable, which may come after the group's.
void ToggleGroup::start() { ensure_valid_state(); }

} // namespace engine
