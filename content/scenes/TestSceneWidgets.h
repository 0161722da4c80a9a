#pragma once
// Builders the developer test scenes share: the scene's canvas with its title
// and Back button, a line of text, an input field, a toggle, and a button action that
// reaches a component only while it lives.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Toggle;
} // namespace engine

class DropDownItem;

namespace content::test_scene {

// A screen canvas titled `title`, with a Back button to the title scene (through the loading scene) and
// the development loader's drop-down of the test scenes; a
// calm backdrop behind it when `backdrop` (a scene drawing a world leaves it out).
engine::GameObject* make_panel(const char* title, bool backdrop);
// A light line of text that never takes a press.
engine::Text* make_line(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size);
engine::InputField* make_field(engine::GameObject* parent, const char* name, engine::Vector2 at,
                               engine::Vector2 size = {280, 50});

// A drop-down: a header that opens and folds the list, the list with its hidden element template, and a
// mask behind it that folds it again. Its list fades out with its texts while folded.
DropDownItem* make_drop_down(engine::GameObject* parent, const char* name, engine::Vector2 at);
// A toggle a player can read: a dark box with its label and, at its right, a check box that shows when it is on.
engine::Toggle* make_toggle(engine::GameObject* parent, const char* name, const char* label, engine::Vector2 at,
                            engine::Vector2 size);

template <typename T, typename F>
std::function<void()> Call(T* target, F f) {
    engine::Ref<T> ref(target);
    return [ref, f] {
        if (ref) f(*ref);
    };
}

} // namespace content::test_scene
