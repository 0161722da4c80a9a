/*
 * Turns pointer and selection events into one visual state and shows it on the target graphic. The
 * handlers only set flags and call refresh_state(); current_selection_state() reduces the flags to
 * a single state, and do_state_transition() draws it. The setters take the same path, so a changed
 * colour or sprite appears at once on an active control. Derived controls can override the drawing
 * step alone.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(Selectable, Behaviour, "Selectable") {}

void Selectable::set_interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A control that is switched off gives up the selection, but only if the event system still
    // names this object and is not already in the middle of a selection change. The engine is
    // checked first, so the event system is not asked for when there is none.
    if (!interactable_ && has_selection_ && Engine::current_or_null()) {
        EventSystem& events = EventSystem::current();
        if (events.current_selected_game_object() == game_object() && !events.already_selecting())
            events.set_selected_game_object(nullptr);
    }
    refresh_state();
}

void Selectable::set_transition(Transition t) {
    transition_ = t;
    refresh_state();
}

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    refresh_state();
}

void Selectable::set_sprite_state(const SpriteState& state) {
    sprite_state_ = state;
    refresh_state();
}

void Selectable::set_target_graphic(Graphic* graphic) {
    target_graphic_ = graphic;
    refresh_state();
}

// Null when the target graphic is missing or is not an Image; SpriteSwap then draws nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(target_graphic_.get()); }

RectTransform* Selectable::rect_transform() const { return RectTransform::ensure(*game_object()); }

bool Selectable::is_interactable() const {
    return interactable_ && game_object() && CanvasGroup::effective_interactable(*game_object());
}

// The order of the checks is the priority. Disabled hides everything else, and a pressed control
// that is also selected shows Pressed until release, then Selected. Highlighted appears only on a
// control that is not selected.
Selectable::SelectionState Selectable::current_selection_state() const {
    if (!is_interactable()) return SelectionState::Disabled;
    if (pointer_down_) return SelectionState::Pressed;
    if (has_selection_) return SelectionState::Selected;
    if (pointer_inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::select() {
    EventSystem& events = EventSystem::current();
    if (events.already_selecting()) return;
    events.set_selected_game_object(game_object());
}

void Selectable::refresh_state() {
    // An inactive control only stores its changes; on_enable() draws the state from them later.
    if (!is_active_and_enabled()) return;
    do_state_transition(current_selection_state(), false);
}

void Selectable::do_state_transition(SelectionState state, bool) {
    switch (transition_) {
    case Transition::None: return;
    case Transition::ColorTint: {
        Graphic* g = target_graphic_.get();
        if (!g) return;
        Color c = colors_.normal_color;
        switch (state) {
        case SelectionState::Normal: c = colors_.normal_color; break;
        case SelectionState::Highlighted: c = colors_.highlighted_color; break;
        case SelectionState::Pressed: c = colors_.pressed_color; break;
        case SelectionState::Selected: c = colors_.selected_color; break;
        case SelectionState::Disabled: c = colors_.disabled_color; break;
        }
        g->cross_fade_color(c * colors_.color_multiplier, true);
        return;
    }
    case Transition::SpriteSwap: {
        Image* img = image();
        if (!img) return;
        std::shared_ptr<Sprite> s;
        switch (state) {
        // Normal leaves the sprite null, which means no override. A state whose sprite was not
        // assigned ends the same way.
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: s = sprite_state_.highlighted_sprite; break;
        case SelectionState::Pressed: s = sprite_state_.pressed_sprite; break;
        case SelectionState::Selected: s = sprite_state_.selected_sprite; break;
        case SelectionState::Disabled: s = sprite_state_.disabled_sprite; break;
        }
        img->set_override_sprite(std::move(s));
        return;
    }
    }
}

void Selectable::on_pointer_down(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (is_interactable()) {
        EventSystem& events = EventSystem::current();
        if (!events.already_selecting()) events.set_selected_game_object(game_object(), data);
    }
    // The press is recorded even when the control is not interactable. Disabled covers it for the
    // time being, but if the control becomes interactable while the button is held, the next
    // refresh shows Pressed.
    pointer_down_ = true;
    refresh_state();
}

void Selectable::on_pointer_up(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    pointer_down_ = false;
    refresh_state();
}

void Selectable::on_pointer_enter(PointerEventData&) {
    pointer_inside_ = true;
    refresh_state();
}

void Selectable::on_pointer_exit(PointerEventData&) {
    // Leaving does not clear pointer_down_, so a control held down keeps its pressed look until
    // the button is released.
    pointer_inside_ = false;
    refresh_state();
}

void Selectable::on_select(PointerEventData&) {
    has_selection_ = true;
    refresh_state();
}

void Selectable::on_deselect(PointerEventData&) {
    has_selection_ = false;
    refresh_state();
}

void Selectable::awake() {
    RectTransform::ensure(*game_object());
    // A graphic assigned before awake() is kept; the lookup only fills an empty reference.
    if (!target_graphic_) target_graphic_ = get_component<Graphic>();
}

void Selectable::on_enable() { do_state_transition(current_selection_state(), true); }

// Clears the flags so that a control disabled under the pointer does not come back highlighted or
// pressed. It draws Normal directly, because refresh_state() does nothing for a control that is
// not active and enabled.
void Selectable::on_disable() {
    pointer_inside_ = false;
    pointer_down_ = false;
    has_selection_ = false;
    do_state_transition(SelectionState::Normal, true);
}

} // namespace engine
