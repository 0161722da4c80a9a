/*
 * Repaints a car by swapping one shared material for another. RandomSkip draws the new material
 * and ReplaceWheelMaterial puts it into the matching slots, then remembers it in nowUsedMaterial
 * so that a later draw can find those slots again.
 */
#include "world/traffic/RandomSkin.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_CLASS(RandomSkin, engine::Behaviour, "RandomSkin") {
    c.method("RandomSkip", &RandomSkin::RandomSkip);
    c.method("ReplaceWheelMaterial", &RandomSkin::ReplaceWheelMaterial);
}

void RandomSkin::RandomSkip() {
    const int count = static_cast<int>(targetMaterialList.size());
    if (count == 0) {
        engine::log_error("RandomSkin has no materials to choose from; the car keeps its paint", this);
        return;
    }
    // The range is a multiple of count, so each index owns exactly 100 values. With 3 materials, r
    // = 200 gives index 2.
    const int r = engine::Engine::current().random().range(0, 100 * count);
    randomMaterial = targetMaterialList[static_cast<std::size_t>(r % count)];
    ReplaceWheelMaterial();
}

void RandomSkin::ReplaceWheelMaterial() {
    const std::shared_ptr<engine::Material> old = nowUsedMaterial ? nowUsedMaterial : sourceMaterial;
    for (const auto& renderer : targetRendererList) {
        if (!renderer) continue;
        // The slots are edited in a local vector, so they must be handed back to the renderer.
        std::vector<std::shared_ptr<engine::Material>> slots = renderer->shared_materials();
        ReplaceMaterialArray(slots, old, randomMaterial);
        renderer->set_shared_materials(std::move(slots));
    }
    nowUsedMaterial = randomMaterial;
}

void RandomSkin::ReplaceMaterialArray(std::vector<std::shared_ptr<engine::Material>>& current,
                                      const std::shared_ptr<engine::Material>& old,
                                      const std::shared_ptr<engine::Material>& targetNew) {
    // Slots match by pointer: a separate material with identical settings stays untouched.
    for (auto& slot : current)
        if (slot == old) slot = targetNew;
}

void RandomSkin::GetRendererList() {
    targetRendererList.clear();
    for (engine::Renderer* r : game_object()->get_components_in_children<engine::Renderer>(true))
        targetRendererList.emplace_back(r);
}
