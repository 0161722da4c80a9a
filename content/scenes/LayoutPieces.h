#pragma once
// The pieces the districts' ground layouts are made of: solid boxes that the
// bus meets, flat paints, and one object drawing many pieces merged into one mesh.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace content::layout {

// An object at `centre` with a box collider of `size`, under `parent`.
engine::GameObject* Solid(const std::string& name, engine::GameObject& parent, const engine::Vector3& centre,
                          const engine::Vector3& size);
// A material of one colour.
std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color);
// One object drawing a combined mesh (many small pieces, one draw); an empty mesh makes nothing.
void Drawn(const std::string& name, engine::GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
           std::shared_ptr<engine::Material> material);

} // namespace content::layout
