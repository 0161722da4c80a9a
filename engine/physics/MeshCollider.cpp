/*
 * Hands a shared, read-only triangle mesh to the physics world. Setting one reports a shape
 * change, and shape_params() later passes on the same pointer, so no vertices are copied here.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ENGINE_CLASS(MeshCollider, Collider, "MeshCollider") {}

void MeshCollider::set_mesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    shape_changed();
}

void MeshCollider::set_triangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = std::move(vertices);
    m->indices = std::move(indices);
    set_mesh(std::move(m));
}

Collider::ShapeParams MeshCollider::shape_params() const {
    ShapeParams p;
    p.kind = ColliderShape::Mesh;
    p.mesh = mesh_;
    return p;
}

} // namespace engine
