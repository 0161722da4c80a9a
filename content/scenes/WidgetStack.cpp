#include "content/scenes/WidgetStack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/WidgetManager.h"

namespace content {

Orvane::Widget::WidgetManager* build_widget_stack(engine::Scene&) {
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->set_tag("Parent");
    canvas->add_component<engine::RectTransform>();
    canvas->add_component<engine::Canvas>();
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    // The whole 1280x720 layout stays on every shape; the panels' anchors take the rest.
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->add_component<engine::GraphicRaycaster>();

    auto* manager = engine::GameObject::create("WidgetManager")->add_component<Orvane::Widget::WidgetManager>();
    // The scene's own canvas, also when other scenes with a "Parent" canvas are loaded.
    manager->m_parent = canvas->transform();
    return manager;
}

} // namespace content
