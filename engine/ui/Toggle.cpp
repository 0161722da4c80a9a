/*
 * Holds an on/off state and settles it with the group before anyone is told. Clicks and setters
 * end in set, which stores the state, lets an active group switch the others off or refuse a
 * switch-off, fades the graphic and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_CLASS(Toggle, Selectable, "Toggle") {}

void Toggle::set_graphic(Graphic* graphic) {
    graphic_ = graphic;
    play_effect();
}

void Toggle::set(bool value, bool send_callback) {
    if (is_on_ == value) return;
    bool before = is_on_;
    // Stored before the group is asked: while the others are being switched off, any_toggles_on
    // must already find this one on, or they would refuse.
    is_on_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->is_active_and_enabled() && is_active_and_enabled()) {
        // The group keeps one toggle on unless it allows switching off.
        if (is_on_ || (!g->any_toggles_on() && !g->allow_switch_off())) {
            is_on_ = true;
            g->notify_toggle_on(this, send_callback);
        }
    }
    play_effect();
    // A refused switch-off has put is_on_ back to its earlier value, so no event is raised.
    if (send_callback && is_on_ != before) on_value_changed.invoke(is_on_);
}

void Toggle::set_toggle_group(ToggleGroup* group, bool set_member) {
    if (ToggleGroup* old = group_.get()) old->unregister_toggle(this);
    if (set_member) group_ = group;
    if (group && is_active_and_enabled()) group->register_toggle(this);
    if (group && is_on_ && is_active_and_enabled()) group->notify_toggle_on(this, true);
}

void Toggle::play_effect() {
    Graphic* g = graphic_.get();
    if (!g || toggle_transition_ == ToggleTransition::None) return;
    g->cross_fade_alpha(is_on_ ? 1.0f : 0.0f);
}

void Toggle::on_pointer_click(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (!is_active_and_enabled() || !is_interactable()) return;
    set_is_on(!is_on_);
}

void Toggle::on_enable() {
    Selectable::on_enable();
    set_toggle_group(group_.get(), false);
    play_effect();
}

void Toggle::on_disable() {
    // Only unregisters: group_ is kept, so on_enable can join the same group again.
    set_toggle_group(nullptr, false);
    Selectable::on_disable();
}

} // namespace engine
