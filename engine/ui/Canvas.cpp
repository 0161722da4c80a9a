/*
 * Finds the canvas that governs another by walking up the parent objects, and fits a root
 * screen-space canvas to the screen. Enabling a canvas registers it with the CanvasSystem, whose
 * frame work then calls update_rect() on it while it is a root. The mode and scale setters call
 * update_rect() as well, so a change shows at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(Canvas, Behaviour, "Canvas") {}

void Canvas::set_render_mode(RenderMode mode) {
    render_mode_ = mode;
    update_rect();
}

void Canvas::set_scale_factor(float factor) {
    if (factor <= 0.0f) {
        log_error("A canvas scale factor must be above 0", this);
        return;
    }
    // On a root screen-space canvas with an enabled CanvasScaler, update_rect() replaces this
    // value straight away.
    scale_factor_ = factor;
    update_rect();
}

Canvas* Canvas::parent_canvas() const {
    for (GameObject* go = game_object()->parent_object(); go; go = go->parent_object())
        if (Canvas* c = first_enabled_component<Canvas>(*go)) return c;
    return nullptr;
}

Canvas* Canvas::root_canvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parent_canvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Only the root's mode counts; the mode set on a nested canvas has no effect here.
bool Canvas::is_screen_space() const { return root_canvas()->render_mode_ != RenderMode::WorldSpace; }

int Canvas::effective_sorting_order() const {
    const Canvas* c = this;
    // A canvas of order 5 without override, nested in a root of order 2, yields 2.
    while (!c->override_sorting_) {
        Canvas* p = c->parent_canvas();
        if (!p) break;
        c = p;
    }
    return c->sorting_order_;
}

RectTransform* Canvas::rect_transform() const { return RectTransform::ensure(*game_object()); }

void Canvas::update_rect() {
    if (!game_object() || !is_root_canvas() || render_mode_ == RenderMode::WorldSpace) return;
    Engine* engine = Engine::current_or_null();
    if (!engine) return;
    if (CanvasScaler* scaler = first_enabled_component<CanvasScaler>(*game_object()))
        scale_factor_ = scaler->compute_scale_factor();
    const Screen& screen = engine->screen();
    float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    float k = scale_factor_;
    RectTransform* rt = rect_transform();
    rt->set_anchors({0, 0}, {0, 0});
    rt->set_pivot({0.5f, 0.5f});
    // Size and scale cancel out in pixels: a screen 1920 wide at factor 2 gives 960 units, each 2
    // pixels wide.
    rt->set_size_delta({w / k, h / k});
    rt->set_rotation(math::kIdentity);
    rt->set_local_scale({k, k, k});
    rt->set_position({w * 0.5f, h * 0.5f, 0.0f});
}

void Canvas::force_update_canvases() { CanvasSystem::current().update(); }

void Canvas::awake() { RectTransform::ensure(*game_object()); }

void Canvas::on_enable() {
    Engine& engine = Engine::current();
    engine.service<EventSystem>();
    engine.service<CanvasSystem>().register_canvas(this);
    update_rect();
}

void Canvas::on_disable() {
    if (auto* system = Engine::current().find_service<CanvasSystem>()) system->unregister_canvas(this);
}

} // namespace engine
