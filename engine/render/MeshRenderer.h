#pragma once
// Draws the mesh of the MeshFilter on its object (its bounds are the mesh's).

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    Bounds local_bounds() const override;
};

} // namespace engine
