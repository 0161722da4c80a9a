#pragma once
// Base of everything drawn on a canvas: a colour, whether it catches pointer
// rays (raycast_target), and the look its selectable gives it (a tint and an
// alpha; headless a cross-fade completes at once). A graphic is drawn, and can
// be hit, while it is enabled on an active object under an enabled canvas; its
// colour's alpha does not matter for hits, so an invisible image still
// catches the pointer.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    ENGINE_ABSTRACT_COMPONENT(Graphic)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool value) { raycast_target_ = value; }

    RectTransform* rect_transform() const;
    // The nearest enabled canvas on this object or its parents.
    Canvas* canvas() const;

    // The transition look (selectable colour tints, toggle marks).
    void cross_fade_color(const Color& target, bool use_alpha = true);
    void cross_fade_alpha(float alpha) { tint_.a = alpha; }
    Color cross_fade_tint() const { return tint_; }
    // What is drawn: colour x tint, with the canvas groups' alpha.
    Color drawn_color() const;

    // Whether a pointer at the screen point gets past the filters on this
    // object and its parents (canvas groups, masks), up to a canvas that
    // overrides the sorting. The rectangle itself is tested by the raycaster.
    bool raycast(Vector2 screen_point) const;

    // Sizes the rectangle to the picture's own size (images, raw images).
    virtual void set_native_size() {}

    void awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    Color color_ = Color::white();

private:
    bool raycast_target_ = true;
    Color tint_ = Color::white();
};

} // namespace engine
