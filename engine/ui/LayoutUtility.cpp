/*
 * Works out the size an object asks for by polling the active ILayoutElement components on it. The
 * getters for a single size go through get_layout_property, which takes the property as a member
 * function pointer, while get_sizes settles all three sizes of an axis in one walk. Both apply the
 * same priority rule, so a change to one has to be made in the other.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/UiCast.h"

namespace engine {

// With default 0 and components giving (priority 0, 50), (priority 1, -1) and (priority 0, 80),
// the result is 80: the negative value is dropped before it can raise best_priority.
float LayoutUtility::get_layout_property(const RectTransform& rect, float (ILayoutElement::*property)() const,
                                         float default_value) {
    float value = default_value;
    int best_priority = std::numeric_limits<int>::min();
    for (const auto& component : rect.game_object()->components()) {
        auto* element = ui_cast<ILayoutElement>(component.get());
        if (!element || !component->is_active_and_enabled()) continue;
        int priority = element->layout_priority();
        if (priority < best_priority) continue;
        float v = (element->*property)();
        // Must come before the priority is recorded, or a component without a value would shut out
        // lower priorities that have one.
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

LayoutUtility::Sizes LayoutUtility::get_sizes(const RectTransform& rect, Axis axis) {
    // Each size keeps its own best priority, because a component may give one size and leave
    // another open. If priority 2 gives only a minimum, the preferred size still comes from
    // priority 0.
    struct Best {
        float value = 0;
        int priority = std::numeric_limits<int>::min();
        void offer(float v, int p) {
            if (p < priority || v < 0) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } min, preferred, flexible;
    bool horizontal = axis == Axis::Horizontal;
    for (const auto& component : rect.game_object()->components()) {
        auto* e = ui_cast<ILayoutElement>(component.get());
        if (!e || !component->is_active_and_enabled()) continue;
        int p = e->layout_priority();
        min.offer(horizontal ? e->min_width() : e->min_height(), p);
        preferred.offer(horizontal ? e->preferred_width() : e->preferred_height(), p);
        flexible.offer(horizontal ? e->flexible_width() : e->flexible_height(), p);
    }
    // A minimum of 120 with a preferred size of 80 gives a preferred size of 120; the flexible
    // size is not tied to either.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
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
    // One active ignorer that answers true is enough, whatever the others say.
    for (const auto& component : rect.game_object()->components()) {
        auto* ignorer = ui_cast<ILayoutIgnorer>(component.get());
        if (ignorer && component->is_active_and_enabled() && ignorer->ignore_layout()) return true;
    }
    return false;
}

} // namespace engine
