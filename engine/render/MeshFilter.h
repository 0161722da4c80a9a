#pragma once
// Holds the mesh of a mesh renderer. shared_mesh is the mesh as loaded,
// shared with every other holder; mesh() gives this holder a copy of its own
// on first use (named base + " Instance"), so that changes stay local.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    // A copy shares the meshes; its own copy is made on its first mesh() call.
    MeshFilter(const MeshFilter& other);

    const std::shared_ptr<Mesh>& shared_mesh() const { return mesh_; }
    void set_shared_mesh(std::shared_ptr<Mesh> mesh);
    // This holder's own mesh (none when there is no mesh at all).
    std::shared_ptr<Mesh> mesh();
    // Takes the mesh as this holder's own.
    void set_mesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

} // namespace engine
