#include "content/scenes/TestSceneWidgets.h"

#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneLoading.h"

namespace content::test_scene {

namespace t = content::title;
using engine::GameObject;
using engine::Vector2;

GameObject* make_panel(const char* title, bool backdrop) {
    GameObject* canvas = t::make_canvas("Canvas");
    if (backdrop) t::make_backdrop(canvas);
    t::make_text("Title", canvas, {0, 320}, title);
    t::make_label(t::make_button("Back", canvas, {520, 300}, {200, 70}, [] { SceneLoading::LoadLevel("Cover"); })
                      ->game_object(),
                  "Back");
    return canvas;
}

engine::Text* make_line(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    auto* text = rt->game_object()->add_component<engine::Text>();
    text->set_font_size(22);
    text->set_color(engine::Color(1, 1, 1, 1));
    text->set_raycast_target(false);
    return text;
}

engine::InputField* make_field(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    rt->game_object()->add_component<engine::Image>()->set_color(engine::Color(0.15f, 0.15f, 0.18f, 1));
    auto* field = rt->game_object()->add_component<engine::InputField>();
    field->set_text_component(make_line(rt->game_object(), "Text", {0, 0}, size));
    return field;
}

} // namespace content::test_scene
