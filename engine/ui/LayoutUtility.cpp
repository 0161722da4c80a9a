#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

float LayoutUtility::get_layout_property(const RectTransform& rect, float (ILayoutElement::*property)() const,
                                         float default_value) {
    float value = default_value;
    int best_priority = std::numeric_limits<int>::min();
    for (const auto& component : rect.game_object()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->is_active_and_enabled()) continue;
        int priority = element->layout_priority();
        if (priority < best_priority) continue;
        float v = (element->*property)();
        if (v < 0) continue;
        if (priority > best_priority) {
            value = v;
            best_priority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::get_min_size(const RectTransform& rect, Axis axis) {
    return get_layout_property(rect, axis == Axis::Horizontal ? &ILayoutElement::min_width : &ILayoutElement::min_height,
                               0.0f);
}

float LayoutUtility::get_preferred_size(const RectTransform& rect, Axis axis) {
    float preferred = get_layout_property(
        rect, axis == Axis::Horizontal ? &ILayoutElement::preferred_width : &ILayoutElement::preferred_height, 0.0f);
    return std::max(get_min_size(rect, axis), preferred);
}

float LayoutUtility::get_flexible_size(const RectTransform& rect, Axis axis) {
    return get_layout_property(
        rect, axis == Axis::Horizontal ? &ILayoutElement::flexible_width : &ILayoutElement::flexible_height, 0.0f);
}

bool LayoutUtility::ignores_layout(const RectTransform& rect) {
    for (const auto& component : rect.game_object()->components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get());
        if (ignorer && component->is_active_and_enabled() && ignorer->ignore_layout()) return true;
    }
    return false;
}

} // namespace engine
