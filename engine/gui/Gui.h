#pragma once
// The immediate-mode GUI pass: components draw in their on_gui step with the
// current depth and colour. Headless nothing is drawn; every call of the
// current frame is recorded so that tests can see what a player would see.
// Buttons answer true in the frame after a test pressed them by label.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Texture2D;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

struct GuiCall {
    enum class Kind { Texture, Label, Button, Box } kind;
    GuiRect rect;
    Color color;
    int depth;
    std::string text;                    // labels, buttons, boxes
    std::shared_ptr<Texture2D> texture;  // textures
};

class Gui : public Service {
public:
    explicit Gui(Engine& engine);

    // Lower depths are drawn on top.
    int depth() const { return depth_; }
    void set_depth(int d) { depth_ = d; }
    // Tints everything drawn after it.
    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

    void draw_texture(const GuiRect& r, std::shared_ptr<Texture2D> texture);
    void label(const GuiRect& r, const std::string& text);
    void box(const GuiRect& r, const std::string& text);
    // True when a test pressed the button with this label in the previous frame.
    bool button(const GuiRect& r, const std::string& text);

    // --- tests
    // The calls of the last completed GUI pass.
    const std::vector<GuiCall>& calls() const { return last_; }
    void press_button(std::string text) { pressed_next_.push_back(std::move(text)); }

private:
    void record(GuiCall::Kind kind, const GuiRect& r, const std::string& text, std::shared_ptr<Texture2D> texture);
    int depth_ = 0;
    Color color_ = Color::white();
    std::vector<GuiCall> current_, last_;
    std::vector<std::string> pressed_next_, pressed_now_;
};

// The current engine's GUI pass.
Gui& gui();

} // namespace engine
