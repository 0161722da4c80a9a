#pragma once
// An on/off control. A click flips it; set_is_on raises on_value_changed only
// when the value changes (set_is_on_without_notify never does). Its graphic
// (the check mark) is shown while on. In a toggle group at most one toggle is
// on; turning one on turns the others off (they raise their own events), and
// unless the group allows switching off, the toggle that is on stays on.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    enum class ToggleTransition { None, Fade };

    Event<bool> on_value_changed;

    bool is_on() const { return is_on_; }
    void set_is_on(bool value) { set(value, true); }
    void set_is_on_without_notify(bool value) { set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group) { set_toggle_group(group, true); }
    // The check mark.
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* graphic);
    ToggleTransition toggle_transition() const { return toggle_transition_; }
    void set_toggle_transition(ToggleTransition t) { toggle_transition_ = t; }

    void on_pointer_click(PointerEventData& data) override;
    void on_enable() override;
    void on_disable() override;

private:
    void set(bool value, bool send_callback);
    void set_toggle_group(ToggleGroup* group, bool set_member);
    void play_effect();

    bool is_on_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggle_transition_ = ToggleTransition::Fade;
};

} // namespace engine
