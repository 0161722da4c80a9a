#include "tools/authoring/MaterialReplace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_CLASS(MaterialReplace, engine::Behaviour, "MaterialReplace") {}

void MaterialReplace::ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& array,
                                      const std::shared_ptr<engine::Material>& oldMaterial,
                                      const std::shared_ptr<engine::Material>& newMaterial) {
    for (auto& m : array)
        if (m == oldMaterial) m = newMaterial;
}

void MaterialReplace::Replace() {
    if (newMaterials.size() < oldMaterials.size())
        engine::log_error("Every material to replace needs a new material; the ones without are left", this);
    const std::size_t pairs = std::min(oldMaterials.size(), newMaterials.size());
    for (const auto& r : results) {
        if (!r) continue;
        auto copy = r->shared_materials();
        for (std::size_t i = 0; i < pairs; ++i) ReplaceMaterial(copy, oldMaterials[i], newMaterials[i]);
        r->set_shared_materials(std::move(copy));
    }
}
