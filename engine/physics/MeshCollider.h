#pragma once
// A triangle mesh for static geometry (ground, buildings, roads). It takes
// part only while it is static or on a kinematic body; on a moving body it
// is left out (with an error logged), since a mesh has no volume to weigh.

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<const CollisionMesh> mesh);
    // Builds the mesh from vertices and triangle indices (three per triangle).
    void set_triangles(std::vector<Vector3> vertices, std::vector<int> indices);

    ShapeParams shape_params() const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

} // namespace engine
