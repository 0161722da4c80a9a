#include "tools/authoring/MaterialReplace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tools/authoring/ObjectSelector.h"

// Works on the results list of the selector's targetSelector, which must be filled before Replace
// runs. For each renderer it edits a copy of the material list pair by pair, then hands the whole
// list back.
ENGINE_CLASS(MaterialReplace, engine::Behaviour, "MaterialReplace") {}

void MaterialReplace::Reset() { selector = game_object()->get_component<SelectorRendererCondition>(); }

void MaterialReplace::ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& array,
                                      const std::shared_ptr<engine::Material>& oldMaterial,
                                      const std::shared_ptr<engine::Material>& newMaterial) {
    // Pointers are compared, so an equal-looking but separate material does not match, while a
    // null oldMaterial matches empty slots.
    for (auto& m : array)
        if (m == oldMaterial) m = newMaterial;
}

int MaterialReplace::Replace() {
    if (!selector || !selector->targetSelector) {
        engine::log_error("MaterialReplace needs a renderer condition with an object selector", this);
        return 0;
    }
    if (newMaterials.size() < oldMaterials.size())
        engine::log_error("Every material to replace needs a new material; the ones without are left", this);
    const std::size_t pairs = std::min(oldMaterials.size(), newMaterials.size());
    int changed = 0;
    for (const auto& entry : selector->targetSelector->results) {
        auto* r = dynamic_cast<engine::Renderer*>(entry.get());
        if (!r) continue;
        auto copy = r->shared_materials();
        // Pairs run in order on the same copy, so A to B followed by B to C leaves C in a slot
        // that held A.
        for (std::size_t i = 0; i < pairs; ++i) ReplaceMaterial(copy, oldMaterials[i], newMaterials[i]);
        // Compared before the move below empties the copy; a renderer counts once however many
        // slots changed.
        if (copy != r->shared_materials()) ++changed;
        r->set_shared_materials(std::move(copy));
    }
    return changed;
}
