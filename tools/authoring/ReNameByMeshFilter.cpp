/*
 * Renames the listed scene objects to their mesh names, with CanChange deciding for each object.
 */
#include "tools/authoring/ReNameByMeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"

ENGINE_CLASS(ReNameByMeshFilter, engine::Behaviour, "ReNameByMeshFilter") {}

namespace {

const engine::Mesh* mesh_of(const engine::GameObject* o) {
    auto* f = o ? o->get_component<engine::MeshFilter>() : nullptr;
    return f ? f->shared_mesh().get() : nullptr;
}

} // namespace

bool ReNameByMeshFilter::CanChange(const engine::GameObject* object) const {
    const engine::Mesh* mesh = mesh_of(object);
    if (!mesh) return false;
    engine::log_info("mesh " + mesh->name(), object);
    // Matches anywhere in the name, so an empty word in the list excludes every mesh.
    for (const auto& e : exceptname)
        if (mesh->name().find(e) != std::string::npos) return false;
    return true;
}

void ReNameByMeshFilter::Rename() {
    // CanChange is true only when there is a mesh, so the pointer used for the name is not null.
    for (const auto& o : sceneObjects)
        if (o && CanChange(o.get())) o->set_name(mesh_of(o.get())->name());
}
