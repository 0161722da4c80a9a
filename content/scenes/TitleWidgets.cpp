/*
 * Builds canvases and simple controls for scenes that are put together in code. make_rect is the
 * base: the controls start from its centred rectangle and add their components to it, so positions
 * count from the middle of the parent. make_label is the exception in its order of use, as it
 * reads its size from a button that must already exist. Images and texts that only decorate are
 * taken out of raycasts, so presses reach the control under them.
 */
#include "content/scenes/TitleWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content::title {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* make_canvas(const char* name, int sorting_order) {
    GameObject* canvas = GameObject::create(name);
    canvas->add_component<RectTransform>();
    auto* c = canvas->add_component<engine::Canvas>();
    c->set_sorting_order(sorting_order);
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    // The layout is written for 1280 by 720. Expand keeps at least that much in view: a 1024 by
    // 768 screen scales by 0.8 and gives a canvas of 1280 by 960.
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Without a raycaster the canvas would show its buttons but receive no presses.
    canvas->add_component<engine::GraphicRaycaster>();
    return canvas;
}

RectTransform* make_rect(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* rt = go->add_component<RectTransform>();
    // With both anchors in one point the size delta is the real size, not an addition to the
    // parent's.
    rt->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_size_delta(size);
    rt->set_anchored_position(position);
    return rt;
}

engine::Button* make_button(const char* name, GameObject* parent, Vector2 position, Vector2 size,
                            std::function<void()> on_click) {
    RectTransform* rt = make_rect(name, parent, position, size);
    rt->game_object()->add_component<engine::Image>()->set_color({0.95f, 0.75f, 0.2f, 1});
    auto* button = rt->game_object()->add_component<engine::Button>();
    // An empty function adds no listener, so the caller can attach its own later.
    if (on_click) button->on_click.add_listener(std::move(on_click));
    return button;
}

engine::Toggle* make_toggle(const char* name, GameObject* parent, Vector2 position,
                            std::function<void(bool)> on_change) {
    RectTransform* rt = make_rect(name, parent, position, {90, 90});
    auto* background = rt->game_object()->add_component<engine::Image>();
    background->set_color({0.3f, 0.3f, 0.35f, 1});
    RectTransform* mark = make_rect("Checkmark", rt->game_object(), {0, 0}, {60, 60});
    auto* check = mark->game_object()->add_component<engine::Image>();
    check->set_color({0.3f, 0.9f, 0.4f, 1});
    check->set_raycast_target(false);
    auto* toggle = rt->game_object()->add_component<engine::Toggle>();
    toggle->set_graphic(check);
    // The toggle starts on. This is set silently and before the listener is added, so on_change
    // hears only later changes.
    toggle->set_is_on_without_notify(true);
    if (on_change) toggle->on_value_changed.add_listener(std::move(on_change));
    return toggle;
}

engine::Text* make_text(const char* name, GameObject* parent, Vector2 position, std::string text, Vector2 size) {
    RectTransform* rt = make_rect(name, parent, position, size);
    auto* t = rt->game_object()->add_component<engine::Text>();
    t->set_font_size(30);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    t->set_color({0.95f, 0.95f, 0.92f, 1});
    t->set_raycast_target(false);
    t->set_text(std::move(text));
    return t;
}

engine::Text* make_label(GameObject* button, std::string text, int font_size) {
    // The size is read once, here; a button resized later does not resize its label.
    const Vector2 size = button->get_component<RectTransform>()->size_delta();
    engine::Text* label = make_text("Label", button, {0, 0}, std::move(text), size);
    label->set_font_size(font_size);
    label->set_color({0.12f, 0.1f, 0.08f, 1});
    return label;
}

GameObject* make_backdrop(GameObject* canvas) {
    RectTransform* rt = make_rect("Backdrop", canvas, {0, 0}, {0, 0});
    // Anchors in opposite corners together with a size delta of zero make the image fill its
    // parent, whatever the screen's shape.
    rt->set_anchors({0, 0}, {1, 1});
    auto* image = rt->game_object()->add_component<engine::Image>();
    image->set_color({0.16f, 0.32f, 0.45f, 1});
    image->set_raycast_target(false);
    return rt->game_object();
}

} // namespace content::title
