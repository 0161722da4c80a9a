/*
 * Keeps a scene's root objects in order; removing one that is absent changes nothing.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

void Scene::remove_root(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

int Scene::root_index(const GameObject* go) const {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::move_root(GameObject* go, int index) {
    remove_root(go);
    // Clamped after the removal: in A, B, C, moving A to 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, go);
}

} // namespace engine
