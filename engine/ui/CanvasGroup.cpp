/*
 * Combines the settings of nested groups for an object and tells the selectables below when
 * interactability may have changed. The three effective_ functions share one upward walk,
 * for_each_group, and differ only in what their visitor does and when it stops. Results are
 * computed on each call and not cached, so alpha and raycast changes need no notification.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(CanvasGroup, Behaviour, "CanvasGroup") {}

void CanvasGroup::set_alpha(float alpha) { alpha_ = math::clamp01(alpha); }

void CanvasGroup::set_interactable(bool value) {
    // Setting the same value again skips the walk over all the selectables below.
    if (interactable_ == value) return;
    interactable_ = value;
    notify_selectables();
}

void CanvasGroup::set_ignore_parent_groups(bool value) {
    if (ignore_parent_groups_ == value) return;
    ignore_parent_groups_ = value;
    notify_selectables();
}

namespace {
// Visits the enabled groups that apply to an object, nearest first; the
// visitor returns false to stop.
template <class F>
void for_each_group(const GameObject& object, F&& visit) {
    for (const GameObject* go = &object; go; go = go->parent_object()) {
        bool stop = false;
        for (const auto& c : go->components()) {
            CanvasGroup* g = ui_cast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            // Only marks the stop, so that other enabled groups on this same object are still
            // visited before the walk ends.
            if (g->ignore_parent_groups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::effective_alpha(const GameObject& object) {
    float a = 1.0f;
    for_each_group(object, [&](const CanvasGroup& g) {
        // Two nested groups of alpha 0.5 give 0.25; with no group the result stays 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::effective_interactable(const GameObject& object) {
    bool result = true;
    for_each_group(object, [&](const CanvasGroup& g) {
        result = g.interactable();
        // The first group that says false settles the answer and ends the walk.
        return result;
    });
    return result;
}

bool CanvasGroup::effective_blocks_raycasts(const GameObject& object) {
    bool result = true;
    for_each_group(object, [&](const CanvasGroup& g) {
        result = g.blocks_raycasts();
        return result;
    });
    return result;
}

void CanvasGroup::on_enable() { notify_selectables(); }
void CanvasGroup::on_disable() { notify_selectables(); }

void CanvasGroup::notify_selectables() {
    if (!game_object() || !game_object()->active_in_hierarchy()) return;
    for (Selectable* s : game_object()->get_components_in_children<Selectable>()) s->refresh_state();
}

} // namespace engine
