#pragma once
// Replaces materials on a set of renderers: every slot holding oldMaterials[i]
// gets newMaterials[i]. The set is the result list a renderer selection
// gathered (filled by the selector tools or by hand).

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class MaterialReplace : public engine::Behaviour {
    ENGINE_COMPONENT(MaterialReplace)
public:
    MaterialReplace() = default;

    std::vector<std::shared_ptr<engine::Material>> oldMaterials;
    std::vector<std::shared_ptr<engine::Material>> newMaterials;
    std::vector<engine::Ref<engine::Renderer>> results;

    // Pairs without a new material are logged and left out.
    void Replace();
    static void ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& array,
                                const std::shared_ptr<engine::Material>& oldMaterial,
                                const std::shared_ptr<engine::Material>& newMaterial);
};
