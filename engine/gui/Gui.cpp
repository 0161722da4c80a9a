/*
 * Records each frame's immediate-mode draw calls and decides which buttons were clicked. Calls
 * gather in current_ from BeginFrame on and are copied to last_ in the Gui phase, which is what
 * has_button reads. A click combines the remembered press position with the pointer at release.
 */
#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

Gui::Gui(Engine& engine) : engine_(engine) {
    // The pass collects the frame's calls between the start of the frame and the end of its GUI phase.
    engine.add_phase_hook(Phase::BeginFrame, [this] {
        current_.clear();
        // Labels queued by press_button wait for the next BeginFrame and then count for that whole
        // frame.
        pressed_now_ = std::move(pressed_next_);
        pressed_next_.clear();
        clicked_ = false;
    });
    engine.add_phase_hook(Phase::Gui, [this] {
        note_pointer_down();  // also when no button was drawn this frame
        last_ = current_;
        depth_ = 0;
        color_ = Color::white();
    });
}

Vector2 Gui::pointer() const {
    const Vector2 p = engine_.input().mouse_position();
    // Flips y from a bottom origin to a top one: with height 1080, a mouse y of 0 becomes 1079.
    return {p.x, static_cast<float>(engine_.screen().height()) - 1.0f - p.y};
}

void Gui::note_pointer_down() {
    if (engine_.input().get_mouse_button_down(0)) {
        down_at_ = pointer();
        down_inside_known_ = true;
    }
}

void Gui::record(GuiCall::Kind kind, const GuiRect& r, const std::string& text, std::shared_ptr<Texture2D> texture) {
    current_.push_back({kind, r, color_, depth_, text, std::move(texture)});
}

void Gui::draw_texture(const GuiRect& r, std::shared_ptr<Texture2D> texture) {
    record(GuiCall::Kind::Texture, r, {}, std::move(texture));
}

void Gui::label(const GuiRect& r, const std::string& text) { record(GuiCall::Kind::Label, r, text, nullptr); }
void Gui::box(const GuiRect& r, const std::string& text) { record(GuiCall::Kind::Box, r, text, nullptr); }

bool Gui::button(const GuiRect& r, const std::string& text) {
    record(GuiCall::Kind::Button, r, text, nullptr);
    // A scripted press matches by label alone, so every button with this text answers true and
    // clicked_ is untouched.
    if (std::find(pressed_now_.begin(), pressed_now_.end(), text) != pressed_now_.end()) return true;
    // Noted before the release test, since press and release can arrive in the same frame.
    note_pointer_down();
    if (clicked_ || !down_inside_known_ || !engine_.input().get_mouse_button_up(0)) return false;
    auto inside = [&r](Vector2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; };
    if (!inside(down_at_) || !inside(pointer())) return false;
    clicked_ = true;
    return true;
}

bool Gui::has_button(const std::string& text) const {
    return std::any_of(last_.begin(), last_.end(),
                       [&](const GuiCall& c) { return c.kind == GuiCall::Kind::Button && c.text == text; });
}

Gui& gui() { return Engine::current().service<Gui>(); }

} // namespace engine
