/*
 * Narrows the selector's renderers by their shared materials: slot count, then material, texture
 * and shader, each with an except pass before its expect pass. One matching slot is enough for a
 * renderer to match, so a two-slot renderer with one excepted material is removed whole.
 */
#include "tools/authoring/SelectorRendererCondition.h"

#include <algorithm>

ENGINE_CLASS(SelectorRendererCondition, SelectorCondition, "SelectorRendererCondition") {
    c.field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
}

void SelectorRendererCondition::Reset() { SetTypeName("Renderer"); }

bool SelectorRendererCondition::ContainTargetMaterial(const engine::Renderer* renderer,
                                                      const std::shared_ptr<engine::Material>& material) {
    const auto& m = renderer->shared_materials();
    // Compares pointers: two separate materials with equal settings differ, and a null argument
    // matches an empty slot.
    return std::find(m.begin(), m.end(), material) != m.end();
}

bool SelectorRendererCondition::ContainTargetTexture(const engine::Renderer* renderer, const std::string& property,
                                                     const std::shared_ptr<engine::Texture2D>& texture) {
    // Empty slots are skipped, so a null texture matches only through a material that returns none
    // for the property.
    for (const auto& m : renderer->shared_materials())
        if (m && m->get_texture(property) == texture) return true;
    return false;
}

bool SelectorRendererCondition::ContainTargetShader(const engine::Renderer* renderer, const std::string& shader) {
    for (const auto& m : renderer->shared_materials())
        if (m && m->shader() == shader) return true;
    return false;
}

void SelectorRendererCondition::CullResult() {
    if (!Prepare()) return;
    using engine::Renderer;
    // The count test runs only when exactly one flag is set: single keeps 0 or 1 slots, multi
    // keeps 2 or more.
    if (requireSingleMatetrial != requireMultiMatetrial) {
        if (requireSingleMatetrial) Remove<Renderer>([](Renderer* r) { return r->shared_materials().size() > 1; });
        else Remove<Renderer>([](Renderer* r) { return r->shared_materials().size() <= 1; });
    }
    ExceptPass<Renderer>(exceptMaterials, ContainTargetMaterial);
    ExpectPass<Renderer>(expectMaterials, ContainTargetMaterial);
    // The capture supplies texturePropertyName, since the passes call a match with just the entry
    // and the value.
    auto texture = [this](Renderer* r, const std::shared_ptr<engine::Texture2D>& t) {
        return ContainTargetTexture(r, texturePropertyName, t);
    };
    ExceptPass<Renderer>(exceptTextures, texture);
    ExpectPass<Renderer>(expectTextures, texture);
    ExceptPass<Renderer>(exceptShaders, ContainTargetShader);
    ExpectPass<Renderer>(expectShaders, ContainTargetShader);
}
