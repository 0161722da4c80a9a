#pragma once
// Names scene objects after their meshes, except objects whose mesh name
// holds one of the excepted words.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ReNameByMeshFilter : public engine::Behaviour {
    ENGINE_COMPONENT(ReNameByMeshFilter)
public:
    ReNameByMeshFilter() = default;

    std::vector<engine::Ref<engine::GameObject>> sceneObjects;
    std::vector<std::string> exceptname;

    void Rename();
    bool CanChange(const engine::GameObject* object) const;
};
