#pragma once
// The layout protocol. Components that tell a layout how big they want to be
// implement ILayoutElement (layout elements, layout groups, images, texts);
// components that place and size rectangles implement ILayoutController
// (layout groups place their children, content size fitters size their own
// object). The layout pass (LayoutRebuilder) runs for each axis, horizontal
// first: every element computes its wishes from the bottom up, then every
// controller applies them from the top down.
//
// An element's value for a property is taken from the enabled ILayoutElement
// components of its object with the highest layout priority that give the
// property a value (>= 0); among those the largest wins. The preferred size is
// at least the minimum size.

#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void calculate_layout_input_horizontal() {}
    virtual void calculate_layout_input_vertical() {}
    // Below 0: no value.
    virtual float min_width() const = 0;
    virtual float preferred_width() const = 0;
    virtual float flexible_width() const = 0;
    virtual float min_height() const = 0;
    virtual float preferred_height() const = 0;
    virtual float flexible_height() const = 0;
    virtual int layout_priority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void set_layout_horizontal() = 0;
    virtual void set_layout_vertical() = 0;
};

// A controller of its own rectangle (runs before the other controllers of its object).
class ILayoutSelfController : public ILayoutController {};

// An object left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignore_layout() const = 0;
};

class LayoutUtility {
public:
    using Axis = RectTransform::Axis;
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // The three sizes of an axis at once (preferred at least min).
    static Sizes get_sizes(const RectTransform& rect, Axis axis);
    static float get_min_size(const RectTransform& rect, Axis axis);
    static float get_preferred_size(const RectTransform& rect, Axis axis);
    static float get_flexible_size(const RectTransform& rect, Axis axis);
    static float get_min_width(const RectTransform& rect) { return get_min_size(rect, Axis::Horizontal); }
    static float get_preferred_width(const RectTransform& rect) { return get_preferred_size(rect, Axis::Horizontal); }
    static float get_flexible_width(const RectTransform& rect) { return get_flexible_size(rect, Axis::Horizontal); }
    static float get_min_height(const RectTransform& rect) { return get_min_size(rect, Axis::Vertical); }
    static float get_preferred_height(const RectTransform& rect) { return get_preferred_size(rect, Axis::Vertical); }
    static float get_flexible_height(const RectTransform& rect) { return get_flexible_size(rect, Axis::Vertical); }
    // The property's value after the priority rule above, or `default_value`.
    static float get_layout_property(const RectTransform& rect, float (ILayoutElement::*property)() const,
                                     float default_value);
    // Whether an enabled ignorer on the object leaves it out of layouts.
    static bool ignores_layout(const RectTransform& rect);
};

} // namespace engine
