#pragma once
// The widget stack of a scene: the canvas tagged "Parent" that widgets are
// placed under, and the scene's WidgetManager. Every scene builder that gives
// its scene a widget stack builds it with this.

namespace engine {
class Scene;
}
namespace Orvane::Widget {
class WidgetManager;
}

namespace content {

Orvane::Widget::WidgetManager* build_widget_stack(engine::Scene& scene);

} // namespace content
