#pragma once
// The area UI is drawn on. A root canvas (one without an enabled canvas among
// its parents) in a screen-space mode covers the screen: each frame its rect
// transform gets the screen's size divided by the scale factor (from the
// CanvasScaler on the same object, else scale_factor()), its pivot in the
// middle, and it is placed at (width / 2, height / 2, 0) with scale equal to
// the scale factor. Hence on a screen-space canvas world x/y are screen pixels
// from the lower-left corner of the screen, and one canvas unit is
// scale_factor pixels: a point (x, y) in the canvas' own space is the screen
// pixel (width / 2 + x * scale, height / 2 + y * scale).
//
// ScreenSpaceCamera is placed like ScreenSpaceOverlay (headless there is no
// camera to put it in front of). A WorldSpace canvas keeps the transform its
// scene gives it and receives no pointer events (there is no event camera).
//
// Draw order: canvases of a higher sorting order are drawn above lower ones. A
// nested canvas draws in its parent's order unless it overrides the sorting.
// Root canvases of the same order draw in hierarchy order (later on top), and
// inside a canvas later siblings draw above earlier ones.

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode render_mode() const { return render_mode_; }
    void set_render_mode(RenderMode mode);
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }
    bool override_sorting() const { return override_sorting_; }
    void set_override_sorting(bool value) { override_sorting_ = value; }
    // Canvas units to screen pixels. A CanvasScaler on the object sets it.
    float scale_factor() const { return scale_factor_; }
    void set_scale_factor(float factor);

    bool is_root_canvas() const { return parent_canvas() == nullptr; }
    // The nearest enabled canvas among the parents (none for a root canvas).
    Canvas* parent_canvas() const;
    Canvas* root_canvas() const;
    // A root canvas in a screen-space mode, or a canvas nested in one.
    bool is_screen_space() const;
    // The order this canvas draws in: its own as a root canvas or with
    // override sorting, else its parent canvas'.
    int effective_sorting_order() const;
    RectTransform* rect_transform() const;

    // A root screen-space canvas takes the screen's size (the engine does this
    // every frame; call it after changing the screen to see the change at once).
    void update_rect();
    // Sizes every root canvas from the screen and runs the layout pass now.
    static void force_update_canvases();

    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
    int sorting_order_ = 0;
    bool override_sorting_ = false;
    float scale_factor_ = 1.0f;
};

} // namespace engine
