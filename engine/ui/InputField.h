#pragma once
// A one-line text input. Its text is shown by a text component (the display
// text) and, while empty, the placeholder graphic is shown instead. A click
// gives it the keyboard focus; Return, a press elsewhere or
// deactivate_input_field take it away, which raises on_end_edit with the text.
// Headless there is no keyboard: characters are typed with append() while
// focused (tests and scripts), limited to character_limit (0: no limit).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
    ENGINE_COMPONENT(InputField)
public:
    Event<const std::string&> on_value_changed;
    Event<const std::string&> on_end_edit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and shows it; raises on_value_changed on a change.
    void set_text(std::string text) { set(std::move(text), true); }
    void set_text_without_notify(std::string text) { set(std::move(text), false); }
    Text* text_component() const { return text_component_.get(); }
    void set_text_component(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* graphic);
    int character_limit() const { return character_limit_; }
    void set_character_limit(int limit);

    bool is_focused() const { return focused_; }
    void activate_input_field();
    void deactivate_input_field();
    // Types characters at the end of the text (only while focused).
    void append(std::string_view typed);
    // Shows the text in the display text and the placeholder while it is empty.
    void force_label_update();

    void on_pointer_click(PointerEventData& data) override;
    void on_update_selected(PointerEventData& data) override;
    void on_deselect(PointerEventData& data) override;
    void on_disable() override;

private:
    void set(std::string text, bool send_callback);
    std::string limited(std::string text) const;

    std::string text_;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
    int character_limit_ = 0;
    bool focused_ = false;
};

} // namespace engine
