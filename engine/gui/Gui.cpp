#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

Gui::Gui(Engine& engine) {
    // The pass collects the frame's calls between the start of the frame and the end of its GUI phase.
    engine.add_phase_hook(Phase::BeginFrame, [this] {
        current_.clear();
        pressed_now_ = std::move(pressed_next_);
        pressed_next_.clear();
    });
    engine.add_phase_hook(Phase::Gui, [this] {
        last_ = current_;
        depth_ = 0;
        color_ = Color::white();
    });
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
    return std::find(pressed_now_.begin(), pressed_now_.end(), text) != pressed_now_.end();
}

Gui& gui() { return Engine::current().service<Gui>(); }

} // namespace engine
