/*
 * Walks the hierarchy below root depth first and gathers splines whose direct parent has
 * parentKeyStr in its name. The public search without arguments clears the old list and starts the
 * recursion; without a root it leaves the list alone.
 */
#include "tools/authoring/SplineSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SplineSelector, engine::Behaviour, "SplineSelector") {}

void SplineSelector::SearchChildrenSpline() {
    if (!root) return;
    childrenSpline.clear();
    SearchChildrenSpline(root.get(), childrenSpline);
}

void SplineSelector::SearchChildrenSpline(const engine::Transform* target,
                                          std::vector<engine::Ref<engine::Spline>>& list) const {
    for (const engine::Transform* child : target->children()) {
        if (auto* s = child->game_object()->get_component<engine::Spline>()) {
            if (target->game_object()->name().find(parentKeyStr) != std::string::npos) list.push_back(s);
            // A child with a spline ends the descent, listed or not, so splines nested below it
            // are not found.
            continue;
        }
        SearchChildrenSpline(child, list);
    }
}
