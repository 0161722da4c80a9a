/*
 * Makes the basic pieces of a layout: boxes that collide but are not drawn, plain coloured
 * materials, and meshes that are drawn but do not collide. Something both seen and solid needs
 * Solid as well as Drawn.
 */
#include "content/scenes/LayoutPieces.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::layout {

engine::GameObject* Solid(const std::string& name, engine::GameObject& parent, const engine::Vector3& centre,
                          const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    // Set in world space after parenting, so `centre` holds wherever the parent stands.
    go->transform()->set_position(centre);
    go->add_component<engine::BoxCollider>()->set_size(size);
    return go;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(color);
    return m;
}

void Drawn(const std::string& name, engine::GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
           std::shared_ptr<engine::Material> material) {
    // An empty mesh leaves no object behind. The pointer itself must not be null.
    if (mesh->vertex_count() == 0) return;
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    go->add_component<engine::MeshFilter>()->set_shared_mesh(std::move(mesh));
    go->add_component<engine::MeshRenderer>()->set_shared_materials({std::move(material)});
}

} // namespace content::layout
