#pragma once
// The immediate-mode GUI pass: components draw in their on_gui step with the
// current depth and colour, in screen pixels from the top left. Every call of
// the current frame is recorded; the renderer draws the last completed pass
// over the canvases (render/GuiPainter), and tests read it.
// A button answers true in the frame the primary pointer is let go over it
// after going down over it (a click in window mode), and in the frame after a
// test or script pressed it by label.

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
    // True when clicked this frame, or pressed by label in the previous frame.
    bool button(const GuiRect& r, const std::string& text);

    // --- tests
    // The calls of the last completed GUI pass.
    const std::vector<GuiCall>& calls() const { return last_; }
    void press_button(std::string text) { pressed_next_.push_back(std::move(text)); }
    // Whether the last completed pass drew a button with this label.
    bool has_button(const std::string& text) const;

private:
    void record(GuiCall::Kind kind, const GuiRect& r, const std::string& text, std::shared_ptr<Texture2D> texture);
    // The pointer in GUI pixels (y down from the top).
    Vector2 pointer() const;
    void note_pointer_down();
    Engine& engine_;
    bool down_inside_known_ = false;
    Vector2 down_at_{0, 0};
    bool clicked_ = false;  // a button already took this frame's click
    int depth_ = 0;
    Color color_ = Color::white();
    std::vector<GuiCall> current_, last_;
    std::vector<std::string> pressed_next_, pressed_now_;
};

// The current engine's GUI pass.
Gui& gui();

} // namespace engine
