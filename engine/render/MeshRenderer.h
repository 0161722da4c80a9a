#pragma once
// Draws the mesh of the MeshFilter on its object (its bounds are the mesh's).

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    Bounds local_bounds() const override;

private:
    mutable Ref<MeshFilter> filter_;  // the filter found last (looked up again once gone)
};

} // namespace engine
