#include "content/scenes/TestSceneWidgets.h"

#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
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

engine::Toggle* make_toggle(GameObject* parent, const char* name, const char* label, Vector2 at, Vector2 size) {
    GameObject* go = t::make_rect(name, parent, at, size)->game_object();
    go->add_component<engine::Image>()->set_color(engine::Color(0.2f, 0.2f, 0.25f, 1));
    auto* toggle = go->add_component<engine::Toggle>();
    make_line(go, "Label", {-14, 0}, {size.x - 28, size.y})->set_text(label);
    auto* box = t::make_rect("Box", go, {size.x / 2 - 18, 0}, {20, 20})->game_object()->add_component<engine::Image>();
    box->set_raycast_target(false);
    auto* check = t::make_rect("Check", box->game_object(), {0, 0}, {12, 12})->game_object()->add_component<engine::Image>();
    check->set_color(engine::Color(0.1f, 0.1f, 0.12f, 1));
    check->set_raycast_target(false);
    toggle->set_graphic(check);
    return toggle;
}

engine::InputField* make_field(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    rt->game_object()->add_component<engine::Image>()->set_color(engine::Color(0.15f, 0.15f, 0.18f, 1));
    auto* field = rt->game_object()->add_component<engine::InputField>();
    field->set_text_component(make_line(rt->game_object(), "Text", {0, 0}, size));
    return field;
}

} // namespace content::test_scene
