/*
 * Swaps a shared mesh for a private copy when a caller first asks for its own, with owned_
 * recording whether that has happened.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_CLASS(MeshFilter, Component, "MeshFilter") {}

// owned_ stays at its default false, so the new holder clones before its first edit.
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

void MeshFilter::set_shared_mesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ && !owned_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->set_name(mesh_->name() + " Instance");
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = mesh_ != nullptr;
}

} // namespace engine
