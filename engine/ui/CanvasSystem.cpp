/*
 * Keeps the enabled canvases and layout controllers of an engine and drives their work through two
 * phase hooks. BeginFrame refreshes the canvas rectangles only; Render refreshes them again and
 * then runs the layout pass. Both lists hold Refs, so an object that has gone reads as null and is
 * skipped or cleaned out at the next registration change. The queries build new vectors from these
 * lists, so callers can loop over a result while canvases register or unregister.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasSystem::CanvasSystem(Engine& engine) : engine_(engine) {
    engine.add_phase_hook(Phase::BeginFrame, [this] { update_canvas_rects(); });
    engine.add_phase_hook(Phase::Render, [this] { update(); });
}

CanvasSystem& CanvasSystem::current() { return Engine::current().service<CanvasSystem>(); }

void CanvasSystem::register_canvas(Canvas* canvas) {
    // Clears out dead entries first, then refuses duplicates, so that a canvas is listed once and
    // keeps its place.
    remove_dead(canvases_);
    for (const auto& c : canvases_)
        if (c.get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void CanvasSystem::unregister_canvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->is_active_and_enabled()) out.push_back(c);
    return out;
}

std::vector<Canvas*> CanvasSystem::root_canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases())
        if (c->is_root_canvas()) out.push_back(c);
    return out;
}

namespace {
// Scene load order, then the sibling indices from the scene root down.
std::vector<int> hierarchy_key(const Canvas* canvas, const std::vector<Scene*>& scenes) {
    // Collected from the canvas upwards and then reversed: sibling 2 under root object 1 of the
    // second scene is pushed as 2, 1, 1 and becomes {1, 1, 2}.
    std::vector<int> key;
    for (const Transform* t = canvas->transform(); t; t = t->parent()) key.push_back(t->get_sibling_index());
    Scene* scene = canvas->game_object()->scene();
    // A scene missing from the list gets the index past the end and so sorts after all the listed
    // ones.
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    key.push_back(static_cast<int>(it - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}
} // namespace

std::vector<Canvas*> CanvasSystem::root_canvases_in_draw_order() const {
    std::vector<Scene*> scenes = engine_.scenes().loaded_scenes_and_kept();
    struct Entry {
        Canvas* canvas;
        int order;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : root_canvases())
        if (c->render_mode() != Canvas::RenderMode::WorldSpace)
            entries.push_back({c, c->sorting_order(), hierarchy_key(c, scenes)});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        // Vectors compare element by element, so the scene decides first, then the topmost sibling
        // index, then deeper ones.
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void CanvasSystem::update_canvas_rects() {
    // World-space roots are in this list too, but update_rect() leaves them as they are.
    for (Canvas* c : root_canvases()) c->update_rect();
}

void CanvasSystem::register_layout_controller(Component* controller) {
    remove_dead(layout_controllers_);
    for (const auto& c : layout_controllers_)
        if (c.get() == controller) return;
    layout_controllers_.emplace_back(controller);
}

void CanvasSystem::unregister_layout_controller(Component* controller) {
    std::erase_if(layout_controllers_, [controller](const Ref<Component>& c) { return !c || c.get() == controller; });
}

std::vector<Component*> CanvasSystem::layout_controllers() const {
    std::vector<Component*> out;
    for (const auto& ref : layout_controllers_)
        if (Component* c = ref.get(); c && c->is_active_and_enabled()) out.push_back(c);
    return out;
}

void CanvasSystem::layout_pass() { LayoutRebuilder::rebuild(layout_controllers()); }

void CanvasSystem::update() {
    // The rectangles must be current before the layout pass, which would otherwise work from the
    // old canvas sizes.
    update_canvas_rects();
    layout_pass();
}

} // namespace engine
