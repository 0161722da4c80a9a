#pragma once
// Keeps at most one of its toggles on (the toggles name the group). Without
// allow_switch_off one of them is always on: when the group is enabled with
// none on, its first toggle is turned on; with several on, all but the first
// are turned off.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool allow_switch_off() const { return allow_switch_off_; }
    void set_allow_switch_off(bool value) { allow_switch_off_ = value; }

    void register_toggle(Toggle* toggle);
    void unregister_toggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void notify_toggle_on(Toggle* toggle, bool send_callback = true);
    bool any_toggles_on() const;
    std::vector<Toggle*> active_toggles() const;
    Toggle* get_first_active_toggle() const;
    void set_all_toggles_off(bool send_callback = true);
    void ensure_valid_state();
    // The registered toggles (enabled toggles on active objects), in order of registration.
    std::vector<Toggle*> toggles() const;

    void on_enable() override;
    void start() override;

private:
    bool allow_switch_off_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
