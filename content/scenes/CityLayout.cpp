#include "content/scenes/CityLayout.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vector3;

constexpr std::string_view kGrid[] = {
    "B.B.B",
    ".....",
    "B.P.B",
    ".....",
    "B.B.B",
};

// A flat unit square in the x-z plane, facing up.
std::shared_ptr<engine::Mesh> FlatQuad() {
    auto mesh = std::make_shared<engine::Mesh>("RoadQuad");
    mesh->set_vertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    mesh->set_normals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

engine::GameObject* Box(const std::string& name, engine::GameObject& parent, const Vector3& centre,
                        const Vector3& size) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    go->transform()->set_position(centre);
    go->add_component<engine::BoxCollider>()->set_size(size);
    return go;
}

} // namespace

std::span<const std::string_view> CityGrid() { return kGrid; }

void BuildCityLayout(engine::GameObject& root) {
    const int rows = static_cast<int>(std::size(kGrid));
    const int cols = static_cast<int>(kGrid[0].size());
    const float half_w = cols * kCityCell * 0.5f;
    const float half_h = rows * kCityCell * 0.5f;

    // The ground: a slab whose top is at height 0, a little larger than the grid.
    const float ground_w = cols * kCityCell + 40, ground_h = rows * kCityCell + 40;
    Box("Ground", root, {0, -0.5f, 0}, {ground_w, 1, ground_h});
    // A wall along each edge of the ground, so that no vehicle drives off it.
    engine::GameObject* walls = engine::GameObject::create("Walls", root.transform());
    constexpr float kWallHeight = 4.0f, kWallThickness = 2.0f;
    const float wx = ground_w * 0.5f + kWallThickness * 0.5f, wz = ground_h * 0.5f + kWallThickness * 0.5f;
    Box("Wall_West", *walls, {-wx, kWallHeight * 0.5f, 0}, {kWallThickness, kWallHeight, ground_h + 2 * kWallThickness});
    Box("Wall_East", *walls, {wx, kWallHeight * 0.5f, 0}, {kWallThickness, kWallHeight, ground_h + 2 * kWallThickness});
    Box("Wall_South", *walls, {0, kWallHeight * 0.5f, -wz}, {ground_w, kWallHeight, kWallThickness});
    Box("Wall_North", *walls, {0, kWallHeight * 0.5f, wz}, {ground_w, kWallHeight, kWallThickness});

    auto quad = FlatQuad();
    auto asphalt = std::make_shared<engine::Material>("Road");
    asphalt->set_color(engine::Color(0.2f, 0.2f, 0.22f, 1));
    auto concrete = std::make_shared<engine::Material>("Building");
    concrete->set_color(engine::Color(0.7f, 0.68f, 0.62f, 1));
    auto grass = std::make_shared<engine::Material>("Grass");
    grass->set_color(engine::Color(0.3f, 0.55f, 0.25f, 1));

    engine::GameObject* roads = engine::GameObject::create("Roads", root.transform());
    engine::GameObject* blocks = engine::GameObject::create("Blocks", root.transform());
    engine::GameObject* furniture = engine::GameObject::create("StreetFurniture", root.transform());

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const char kind = kGrid[r][static_cast<std::size_t>(c)];
            const Vector3 centre(-half_w + (c + 0.5f) * kCityCell, 0, -half_h + (r + 0.5f) * kCityCell);
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            if (kind == '.') {
                // Drawn just above the ground so that it shows over it.
                engine::GameObject* road = engine::GameObject::create("Road_" + cell, roads->transform());
                road->transform()->set_position(centre + Vector3(0, 0.01f, 0));
                road->transform()->set_local_scale({kCityCell, 1, kCityCell});
                road->add_component<engine::MeshFilter>()->set_shared_mesh(quad);
                road->add_component<engine::MeshRenderer>()->set_shared_materials({asphalt});
                continue;
            }
            // Four lamps at the block's corners, on its pavement.
            const float corner = kCityCell * 0.5f - 1.5f;
            for (int k = 0; k < 4; ++k) {
                const Vector3 at = centre + Vector3(k % 2 ? corner : -corner, 2.0f, k / 2 ? corner : -corner);
                Box("StreetLamp_" + cell + "_" + std::to_string(k), *furniture, at, {0.3f, 4.0f, 0.3f});
            }
            if (kind == 'P') {
                engine::GameObject* park = engine::GameObject::create("Park_" + cell, blocks->transform());
                park->transform()->set_position(centre + Vector3(0, 0.02f, 0));
                park->transform()->set_local_scale({kCityCell - 6, 1, kCityCell - 6});
                park->add_component<engine::MeshFilter>()->set_shared_mesh(quad);
                park->add_component<engine::MeshRenderer>()->set_shared_materials({grass});
                for (int k = 0; k < 4; ++k) {
                    const Vector3 at = centre + Vector3(k % 2 ? 8.0f : -8.0f, 3.0f, k / 2 ? 8.0f : -8.0f);
                    Box("Tree_" + cell + "_" + std::to_string(k), *furniture, at, {1.0f, 6.0f, 1.0f});
                }
                continue;
            }
            // A block: four buildings of 14 x 14 units, heights varying by position.
            for (int k = 0; k < 4; ++k) {
                const float height = 8.0f + static_cast<float>((r * 7 + c * 3 + k * 5) % 4) * 6.0f;
                const Vector3 at = centre + Vector3(k % 2 ? 8.0f : -8.0f, height * 0.5f, k / 2 ? 8.0f : -8.0f);
                engine::GameObject* building = Box("Building_" + cell + "_" + std::to_string(k), *blocks, at,
                                                   {14.0f, height, 14.0f});
                building->add_component<engine::MeshRenderer>()->set_shared_materials({concrete});
            }
        }
    }
}

} // namespace content
