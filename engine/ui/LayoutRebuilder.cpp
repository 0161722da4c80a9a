/*
 * Sorts the given layout controllers by hierarchy depth and walks the list twice per axis:
 * backwards so that elements compute their sizes, then forwards so that controllers apply them.
 * The vertical half starts only when the horizontal sizes are set, so a height may depend on a
 * width.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiCast.h"

namespace engine {

namespace {

// The two interface pointers point into the object held by component, so they are used only after
// that Ref has tested non-null.
struct Entry {
    Ref<Component> component;
    ILayoutElement* element;        // the group's own sizes, when it has any
    ILayoutController* controller;
    int depth;
    bool self;                      // controls its own size
};

// Counts the transform itself: a root gives 1, null gives 0.
int depth_of(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

} // namespace

void LayoutRebuilder::rebuild(const std::vector<Component*>& controllers) {
    std::vector<Entry> entries;
    entries.reserve(controllers.size());
    for (Component* c : controllers) {
        auto* controller = ui_cast<ILayoutController>(c);
        if (!controller) continue;
        entries.push_back({Ref<Component>(c), ui_cast<ILayoutElement>(c), controller, depth_of(c->transform()),
                           ui_cast<ILayoutSelfController>(c) != nullptr});
    }
    // Entries equal in depth and self keep the caller's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.self && !b.self;
    });
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->element || !it->component || !it->component->is_active_and_enabled()) continue;
            if (axis == 0) it->element->calculate_layout_input_horizontal();
            else it->element->calculate_layout_input_vertical();
        }
        for (Entry& e : entries) {
            // Tested anew at each step, since an earlier callback may have disabled or destroyed
            // the component.
            if (!e.component || !e.component->is_active_and_enabled()) continue;
            if (axis == 0) e.controller->set_layout_horizontal();
            else e.controller->set_layout_vertical();
        }
    }
}

void LayoutRebuilder::force_rebuild_layout_immediate(RectTransform& root) {
    std::vector<Component*> under;
    for (Component* c : CanvasSystem::current().layout_controllers())
        if (c->transform()->is_child_of(&root)) under.push_back(c);
    rebuild(under);
}

} // namespace engine
