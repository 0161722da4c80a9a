#pragma once
// Small builders for the title and help scenes: a screen-space canvas, a
// rectangle, a button, a toggle and a text, each under a parent.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

namespace content::title {

engine::GameObject* make_canvas(const char* name, int sorting_order = 0);
engine::RectTransform* make_rect(const char* name, engine::GameObject* parent, engine::Vector2 position,
                                 engine::Vector2 size);
engine::Button* make_button(const char* name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size, std::function<void()> on_click);
engine::Toggle* make_toggle(const char* name, engine::GameObject* parent, engine::Vector2 position,
                            std::function<void(bool)> on_change);
// Light text, for the dark panels and the backdrop.
engine::Text* make_text(const char* name, engine::GameObject* parent, engine::Vector2 position, std::string text,
                        engine::Vector2 size = {240, 48});
// A dark caption "Label" over the whole of a button; it never takes a press.
engine::Text* make_label(engine::GameObject* button, std::string text, int font_size = 30);
// A full-screen image "Backdrop" in a calm colour, behind what comes after it.
engine::GameObject* make_backdrop(engine::GameObject* canvas);

} // namespace content::title
