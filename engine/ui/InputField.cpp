/*
 * Keeps the text, its label and the focus state in step. Text changes go through set, which cuts,
 * compares, stores, refreshes the label and only then notifies, so listeners see the finished
 * state. Losing focus by Return, deselection or disabling goes through deactivate_input_field,
 * which raises on_end_edit once per focus.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_CLASS(InputField, Selectable, "InputField") {}

namespace {
// The byte length of the first `count` characters of UTF-8 text.
std::size_t utf8_prefix(std::string_view s, int count) {
    // Steps over a lead byte and its continuation bytes (10xxxxxx) together, so a cut never splits
    // a character: for "éa" and a count of 1 it returns 2.
    std::size_t i = 0;
    for (int n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
} // namespace

std::string InputField::limited(std::string text) const {
    if (character_limit_ > 0) text.resize(utf8_prefix(text, character_limit_));
    return text;
}

void InputField::set(std::string text, bool send_callback) {
    text = limited(std::move(text));
    // Compared after cutting, so typing into a full field changes nothing and raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    force_label_update();
    if (send_callback) on_value_changed.invoke(text_);
}

void InputField::set_text_component(Text* text) {
    text_component_ = text;
    force_label_update();
}

void InputField::set_placeholder(Graphic* graphic) {
    placeholder_ = graphic;
    force_label_update();
}

void InputField::set_character_limit(int limit) {
    character_limit_ = limit < 0 ? 0 : limit;
    // Cuts the present text to the new limit; on_value_changed is raised only if that shortens it.
    set_text(text_);
}

void InputField::force_label_update() {
    if (Text* t = text_component_.get()) t->set_text(text_);
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

void InputField::activate_input_field() {
    if (!is_active_and_enabled() || !is_interactable() || focused_) return;
    // Set before selecting, so a call back into this method during the selection returns at once.
    // The selection is left alone if the field already holds it or another change is under way.
    focused_ = true;
    EventSystem& events = EventSystem::current();
    if (events.current_selected_game_object() != game_object() && !events.already_selecting())
        events.set_selected_game_object(game_object());
}

void InputField::deactivate_input_field() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates or disables the field doesn't raise
    // on_end_edit again.
    focused_ = false;
    force_label_update();
    on_end_edit.invoke(text_);
}

void InputField::append(std::string_view typed) {
    if (!focused_ || typed.empty()) return;
    set_text(text_ + std::string(typed));
}

void InputField::on_pointer_click(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    activate_input_field();
}

void InputField::on_update_selected(PointerEventData&) {
    if (!focused_) return;
    // Ends the editing but leaves the object selected; a left click starts it again.
    if (Engine::current().input().get_key_down(KeyCode::Return)) deactivate_input_field();
}

void InputField::on_deselect(PointerEventData& data) {
    deactivate_input_field();
    Selectable::on_deselect(data);
}

void InputField::on_disable() {
    deactivate_input_field();
    Selectable::on_disable();
}

} // namespace engine
