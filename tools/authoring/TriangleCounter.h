#pragma once
// Counts the triangles of the meshes on its object (or its whole hierarchy)
// and writes the count into the object's name after a ":".

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

class TriangleCounter : public engine::Behaviour {
    ENGINE_COMPONENT(TriangleCounter)
public:
    TriangleCounter() = default;

    bool includeChildrend = false;
    bool includeInactive = false;
    std::vector<engine::Ref<engine::MeshFilter>> filterList;

    // Returns the count it wrote.
    int CountTriangle();
    void RenameWithCountNumber(int num);
};
