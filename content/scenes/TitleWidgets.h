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
engine::Text* make_text(const char* name, engine::GameObject* parent, engine::Vector2 position, std::string text);

} // namespace content::title
