#pragma once
// Culls mesh filters by sub-mesh count (a mesh here has one), mesh and mesh name words.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"
#include "engine/render/Mesh.h"
class SelectorMeshFilterCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorMeshFilterCondition)
public:
    std::vector<std::shared_ptr<engine::Mesh>> exceptMeshs, expectMeshs;
    std::vector<std::string> selfExceptWords, selfExpectWords;
    bool requireSingleSubMesh = false, requireMultiSubMesh = false;
    void Reset() override;
    void CullResult() override;

};
