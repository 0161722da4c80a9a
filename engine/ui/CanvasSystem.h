#pragma once
// The canvases of an engine: the enabled canvases, their draw order, and the
// frame work on them. At the start of each frame every root screen-space
// canvas takes the screen's size; at the render point of the frame the sizes
// are refreshed again and the layout pass runs over every root canvas.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

class CanvasSystem : public Service {
public:
    explicit CanvasSystem(Engine& engine);
    static CanvasSystem& current();

    void register_canvas(Canvas* canvas);
    void unregister_canvas(Canvas* canvas);
    // Enabled canvases on active objects, in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    // Root canvases (also world-space ones), in the order they were enabled.
    std::vector<Canvas*> root_canvases() const;
    // Root screen-space canvases, lowest first: by sorting order, then in
    // hierarchy order (scene load order, then sibling order).
    std::vector<Canvas*> root_canvases_in_draw_order() const;

    // Layout controllers (layout groups, content size fitters) take part in
    // the layout pass while they are enabled on active objects.
    void register_layout_controller(Component* controller);
    void unregister_layout_controller(Component* controller);
    std::vector<Component*> layout_controllers() const;

    void update_canvas_rects();
    void layout_pass();
    // Both, in that order (Canvas::force_update_canvases).
    void update();

private:
    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Component>> layout_controllers_;
};

} // namespace engine
