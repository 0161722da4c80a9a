#pragma once
// Replaces materials on the renderers a renderer condition left in its object
// selector's results: every slot holding oldMaterials[i] gets newMaterials[i].
// The flow: gather with the selector, cull with the condition (its materials,
// textures, shaders, counts), then Replace() on what is left.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tools/authoring/SelectorRendererCondition.h"

class MaterialReplace : public engine::Behaviour {
    ENGINE_COMPONENT(MaterialReplace)
public:
    MaterialReplace() = default;

    std::vector<std::shared_ptr<engine::Material>> oldMaterials;
    std::vector<std::shared_ptr<engine::Material>> newMaterials;
    engine::Ref<SelectorRendererCondition> selector;

    // The editor's reset: the renderer condition on the own object.
    void Reset();
    // On every renderer of the selector's results (other entries are passed
    // over); pairs without a new material are logged and left out. Returns
    // how many renderers had a slot changed.
    int Replace();
    static void ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& array,
                                const std::shared_ptr<engine::Material>& oldMaterial,
                                const std::shared_ptr<engine::Material>& newMaterial);
};
