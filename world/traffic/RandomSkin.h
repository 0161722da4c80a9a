#pragma once
// Gives a car a body material chosen at random when it starts: every slot of
// the listed renderers that holds the material now in use (at first the
// template's sourceMaterial) is set to the chosen one. An empty material list
// leaves the car as built (logged).

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class RandomSkin : public engine::Behaviour {
    ENGINE_COMPONENT(RandomSkin)
public:
    RandomSkin() = default;

    std::shared_ptr<engine::Material> sourceMaterial;
    std::shared_ptr<engine::Material> randomMaterial;
    std::shared_ptr<engine::Material> nowUsedMaterial;
    std::vector<std::shared_ptr<engine::Material>> targetMaterialList;
    std::vector<engine::Ref<engine::Renderer>> targetRendererList;

    void start() override { RandomSkip(); }

    // Chooses a material and applies it.
    void RandomSkip();
    // Puts randomMaterial into the slots holding the material in use.
    void ReplaceWheelMaterial();
    static void ReplaceMaterialArray(std::vector<std::shared_ptr<engine::Material>>& current,
                                     const std::shared_ptr<engine::Material>& old,
                                     const std::shared_ptr<engine::Material>& targetNew);
    // Authoring: every renderer on the object and below it, inactive ones included.
    void GetRendererList();
};
