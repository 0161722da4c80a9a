/*
 * Declares the filter lists and the static match tests that culling hands to the except and expect
 * passes.
 */
#pragma once
// Culls renderers by material count, materials, textures under a property and shaders (by name).

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
class SelectorRendererCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorRendererCondition)
public:
    // An empty expect list lets every renderer through; a filled one keeps those that match at
    // least one of its values.
    std::vector<std::shared_ptr<engine::Material>> exceptMaterials, expectMaterials;
    std::vector<std::shared_ptr<engine::Texture2D>> exceptTextures, expectTextures;
    std::vector<std::string> exceptShaders, expectShaders;
    bool requireSingleMatetrial = false, requireMultiMatetrial = false;
    // Read at cull time and used for both texture lists, so one run tests textures under a single
    // property.
    std::string texturePropertyName = "_MainTex";
    void Reset() override;
    void CullResult() override;
    static bool ContainTargetMaterial(const engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material);
    static bool ContainTargetTexture(const engine::Renderer* renderer, const std::string& property,
                                     const std::shared_ptr<engine::Texture2D>& texture);
    static bool ContainTargetShader(const engine::Renderer* renderer, const std::string& shader);
};
