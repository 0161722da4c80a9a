/*
 * Turns a small text grid into the drivable city: ground, boundary walls, slow zones, sun,
 * streets, blocks and parks, placed around the origin. Posts, trees and buildings each get a solid
 * object, while their visible shapes are appended to a few city-wide meshes that are drawn at the
 * end, once the loop has filled them. CityGrid hands the same grid to other builders.
 * BuildCityDayNight reads it and looks up the glass buildings' object by name, so this layout has
 * to be built first.
 */
#include "content/scenes/CityLayout.h"

#include <memory>
#include <string>

#include "content/scenes/LayoutPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "vehicle/cockpit/VantorAIBrakeZone.h"

namespace content {

namespace {

using engine::Vector3;

// The rows must all be as long as the first, whose length is used for each of them. The park at
// row 7, column 7 falls on the origin; the slow zones are placed around that point by fixed
// coordinates, so they would not follow if it moved.
constexpr std::string_view kGrid[] = {
    "...............",
    ".B.B.B.B.B.B.B.",
    "...............",
    ".B.B.B.B.B.B.B.",
    "...............",
    ".B.B.B.B.B.B.B.",
    "...............",
    ".B.B.B.P.B.B.B.",
    "...............",
    ".B.B.B.B.B.B.B.",
    "...............",
    ".B.P.B.B.B.B.B.",
    "...............",
    ".B.B.B.B.B.B.B.",
    "...............",
};

// A flat unit square in the x-z plane, facing up.
std::shared_ptr<engine::Mesh> FlatQuad() {
    auto mesh = std::make_shared<engine::Mesh>("RoadQuad");
    mesh->set_vertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    mesh->set_normals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This winding makes the faces point up: for 0, 2, 1 the edges (1, 0, 1) and (1, 0, 0) have
    // the cross product (0, 1, 0), which agrees with the normals.
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

using layout::Drawn;
using layout::Paint;
using layout::Solid;

} // namespace

// The span views a constant array that lasts for the whole run, so callers may keep it without
// copying.
std::span<const std::string_view> CityGrid() { return kGrid; }

void BuildCityLayout(engine::GameObject& root) {
    const int rows = static_cast<int>(std::size(kGrid));
    const int cols = static_cast<int>(kGrid[0].size());
    const float half_w = cols * kCityCell * 0.5f;
    const float half_h = rows * kCityCell * 0.5f;

    // The ground: a slab whose top is at height 0, a little larger than the grid.
    const Vector3 ground_size(cols * kCityCell + 40, 1, rows * kCityCell + 40);
    engine::GameObject* ground = Solid("Ground", root, {0, -0.5f, 0}, ground_size);
    ground->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(ground_size, "Ground"));
    ground->add_component<engine::MeshRenderer>()->set_shared_materials({Paint("Verge", {0.42f, 0.5f, 0.34f, 1})});

    // A wall along each edge of the ground, so that no vehicle drives off it.
    engine::GameObject* walls = engine::GameObject::create("Walls", root.transform());
    constexpr float kWallHeight = 4.0f, kWallThickness = 2.0f;
    const float ground_w = ground_size.x, ground_h = ground_size.z;
    // Half the ground plus half a wall puts the inner face right on the ground's edge: 15 cells
    // and the margin give 640, so wx is 321 and the wall spans 320 to 322.
    const float wx = ground_w * 0.5f + kWallThickness * 0.5f, wz = ground_h * 0.5f + kWallThickness * 0.5f;
    auto wall_paint = Paint("Wall", {0.55f, 0.55f, 0.57f, 1});
    auto wall = [&](const char* name, Vector3 centre, Vector3 size) {
        engine::GameObject* w = Solid(name, *walls, centre, size);
        w->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name));
        w->add_component<engine::MeshRenderer>()->set_shared_materials({wall_paint});
    };
    // West and east run one wall thickness further at both ends, which closes the corners; south
    // and north fit between them without overlap.
    wall("Wall_West", {-wx, kWallHeight * 0.5f, 0}, {kWallThickness, kWallHeight, ground_h + 2 * kWallThickness});
    wall("Wall_East", {wx, kWallHeight * 0.5f, 0}, {kWallThickness, kWallHeight, ground_h + 2 * kWallThickness});
    wall("Wall_South", {0, kWallHeight * 0.5f, -wz}, {ground_w, kWallHeight, kWallThickness});
    wall("Wall_North", {0, kWallHeight * 0.5f, wz}, {ground_w, kWallHeight, kWallThickness});

    // The streets round the central park are slow zones for driven cars.
    engine::GameObject* slow = engine::GameObject::create("SlowZones", root.transform());
    // These are the centres of the four road cells that touch the central park. The crossings at
    // its corners, such as (40, 40), stay outside the zones. Boxes 6 high around y = 3 reach from
    // the ground up.
    const Vector3 slow_at[] = {{0, 3, -kCityCell}, {0, 3, kCityCell}, {-kCityCell, 3, 0}, {kCityCell, 3, 0}};
    for (const Vector3& at : slow_at) {
        engine::GameObject* zone = engine::GameObject::create("SlowZone", slow->transform());
        zone->transform()->set_position(at);
        auto* box = zone->add_component<engine::BoxCollider>();
        box->set_is_trigger(true);
        box->set_size({kCityCell, 6, kCityCell});
        zone->add_component<VantorAIBrakeZone>()->targetSpeed = 30.0f;
    }

    // The sun, high in the south-west, and a bright sky light around it.
    engine::GameObject* sun = engine::GameObject::create("Sun", root.transform());
    sun->transform()->set_rotation(engine::math::euler(50, 30, 0));
    auto* sunlight = sun->add_component<engine::Light>();
    sunlight->type = engine::LightType::Directional;
    sunlight->color = engine::Color(1.0f, 0.96f, 0.88f, 1);
    sunlight->intensity = 0.8f;
    engine::RenderSettings::current().ambient_sky_color = engine::Color(0.5f, 0.53f, 0.58f, 1);

    auto quad = FlatQuad();
    auto asphalt = std::make_shared<engine::Material>("Road");
    asphalt->set_color(engine::Color(0.2f, 0.2f, 0.22f, 1));
    auto concrete = std::make_shared<engine::Material>("Building");
    concrete->set_color(engine::Color(0.7f, 0.68f, 0.62f, 1));
    // Entry k paints facade_meshes[k], so both lists must keep the same order, with glass at index
    // 2, where BuildCityDayNight expects it.
    const std::shared_ptr<engine::Material> facades[] = {concrete, Paint("BrickBuilding", {0.66f, 0.42f, 0.34f, 1}),
                                                         Paint("GlassBuilding", {0.5f, 0.6f, 0.7f, 1})};
    auto grass = std::make_shared<engine::Material>("Grass");
    grass->set_color(engine::Color(0.3f, 0.55f, 0.25f, 1));

    engine::GameObject* roads = engine::GameObject::create("Roads", root.transform());
    engine::GameObject* blocks = engine::GameObject::create("Blocks", root.transform());
    engine::GameObject* furniture = engine::GameObject::create("StreetFurniture", root.transform());
    // Pieces drawn together: lane marks, pavements with their kerbs, lamp posts and trees.
    auto marks = std::make_shared<engine::Mesh>("LaneMarks");
    auto asphalt_mesh = std::make_shared<engine::Mesh>("Roads");
    auto cell_quad = engine::MeshBuilder::plane(kCityCell, kCityCell);
    const std::shared_ptr<engine::Mesh> facade_meshes[] = {std::make_shared<engine::Mesh>("Buildings"),
                                                           std::make_shared<engine::Mesh>("BrickBuildings"),
                                                           std::make_shared<engine::Mesh>("GlassBuildings")};
    auto pavements = std::make_shared<engine::Mesh>("Pavements");
    auto posts = std::make_shared<engine::Mesh>("LampPosts");
    auto trees = std::make_shared<engine::Mesh>("Trees");
    auto dash_x = engine::MeshBuilder::plane(3.0f, 0.25f), dash_z = engine::MeshBuilder::plane(0.25f, 3.0f);
    // Two less than the cell, so the kerb stands 1 back from the cell's edge on each side.
    auto pavement = engine::MeshBuilder::box({kCityCell - 2, 0.15f, kCityCell - 2});
    auto post = engine::MeshBuilder::box({0.25f, 4.0f, 0.25f});
    auto crown = engine::MeshBuilder::box({3.0f, 3.0f, 3.0f});
    auto trunk = engine::MeshBuilder::box({0.5f, 3.0f, 0.5f});
    // Tests the whole of row r when row is set, otherwise the whole of column c. At row 0, column
    // 1 the row passes and the column meets a building, so the street runs east-west; at row 0,
    // column 0 both pass, which makes it a crossing.
    auto all_road = [&](int r, int c, bool row) {
        for (int k = 0; k < (row ? cols : rows); ++k)
            if (kGrid[row ? r : k][static_cast<std::size_t>(row ? k : c)] != '.') return false;
        return true;
    };

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const char kind = kGrid[r][static_cast<std::size_t>(c)];
            const Vector3 centre(-half_w + (c + 0.5f) * kCityCell, 0, -half_h + (r + 0.5f) * kCityCell);
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            if (kind == '.') {
                // Drawn just above the ground so that it shows over it.
                // The road cells are drawn together (one mesh), each cell keeping its object.
                engine::GameObject* road = engine::GameObject::create("Road_" + cell, roads->transform());
                road->transform()->set_position(centre + Vector3(0, 0.01f, 0));
                engine::MeshBuilder::append(*asphalt_mesh, *cell_quad, centre + Vector3(0, 0.01f, 0));
                // Dashed centre lines along streets (none on crossings).
                const bool east_west = all_road(r, c, true), north_south = all_road(r, c, false);
                // Dash centres run from -17 to 13 in steps of 6, six to a cell. The last one ends
                // at 14.5, inside the cell's edge at 20. They lie at 0.03, above the asphalt at
                // 0.01, so the two do not share a plane.
                if (east_west != north_south)
                    for (float d = -kCityCell * 0.5f + 3; d < kCityCell * 0.5f - 2; d += 6)
                        engine::MeshBuilder::append(*marks, east_west ? *dash_x : *dash_z,
                                                    centre + (east_west ? Vector3(d, 0.03f, 0) : Vector3(0, 0.03f, d)));
                continue;
            }
            // The block stands on a raised pavement, its edge the kerb.
            engine::MeshBuilder::append(*pavements, *pavement, centre + Vector3(0, 0.075f, 0));
            // Four lamps at the block's corners, on its pavement.
            const float corner = kCityCell * 0.5f - 1.5f;
            for (int k = 0; k < 4; ++k) {
                // A post 4 high centred at 2 has its foot at 0 and its top at 4, which is the
                // height BuildCityDayNight counts on for the lamp heads.
                const Vector3 at = centre + Vector3(k % 2 ? corner : -corner, 2.0f, k / 2 ? corner : -corner);
                Solid("StreetLamp_" + cell + "_" + std::to_string(k), *furniture, at, {0.3f, 4.0f, 0.3f});
                engine::MeshBuilder::append(*posts, *post, at);
            }
            if (kind == 'P') {
                engine::GameObject* park = engine::GameObject::create("Park_" + cell, blocks->transform());
                park->transform()->set_position(centre + Vector3(0, 0.02f, 0));
                park->transform()->set_local_scale({kCityCell - 6, 1, kCityCell - 6});
                park->add_component<engine::MeshFilter>()->set_shared_mesh(quad);
                park->add_component<engine::MeshRenderer>()->set_shared_materials({grass});
                // Trees at the park's corners: the garage shows its vehicle in the middle
                // of the central park, and its orbit camera (16 m out) stays inside them.
                for (int k = 0; k < 4; ++k) {
                    // The trees stand 15 out on both axes. With crowns 3 wide their inner corners
                    // are at 13.5, about 19.1 from the middle and so beyond the 16 of the orbit.
                    const float d = kCityCell / 2 - 5.0f;
                    const Vector3 at = centre + Vector3(k % 2 ? d : -d, 3.0f, k / 2 ? d : -d);
                    Solid("Tree_" + cell + "_" + std::to_string(k), *furniture, at, {1.0f, 6.0f, 1.0f});
                    // The solid box spans 0 to 6. Shifting by 1.5 down and up fills it with the
                    // trunk from 0 to 3 and the crown from 3 to 6.
                    engine::MeshBuilder::append(*trees, *trunk, at - Vector3(0, 1.5f, 0));
                    engine::MeshBuilder::append(*trees, *crown, at + Vector3(0, 1.5f, 0));
                }
                continue;
            }
            // A block: four buildings of 14 x 14 units, heights varying by position.
            for (int k = 0; k < 4; ++k) {
                // Because k * 5 and k leave the same remainder by 4, each block gets the heights
                // 8, 14, 20 and 26 once, only in a different order: block 1_1 has 20, 26, 8, 14.
                // BuildCityDayNight repeats this formula for the windows.
                const float height = 8.0f + static_cast<float>((r * 7 + c * 3 + k * 5) % 4) * 6.0f;
                const Vector3 at = centre + Vector3(k % 2 ? 8.0f : -8.0f, height * 0.5f, k / 2 ? 8.0f : -8.0f);
                // Each building has its own solid object, but its visible box joins one of three
                // facade meshes: block 1_1 gives 2, 0, 1, 2, that is glass, concrete, brick,
                // glass.
                Solid("Building_" + cell + "_" + std::to_string(k), *blocks, at, {14.0f, height, 14.0f});
                // Drawn together by facade.
                engine::MeshBuilder::append(*facade_meshes[(r + c + k) % 3],
                                            *engine::MeshBuilder::box({14.0f, height, 14.0f}), at);
            }
        }
    }
    Drawn("RoadMesh", root, asphalt_mesh, asphalt);
    // The names matter: BuildCityDayNight finds the glass towers as Blocks/BuildingMesh_2, and
    // with another name or parent they would get no street reflection.
    for (int k = 0; k < 3; ++k)
        Drawn("BuildingMesh_" + std::to_string(k), *blocks, facade_meshes[k], facades[k]);
    Drawn("LaneMarkMesh", *furniture, marks, Paint("LaneMark", {0.95f, 0.95f, 0.9f, 1}));
    Drawn("PavementMesh", *blocks, pavements, Paint("Pavement", {0.62f, 0.62f, 0.6f, 1}));
    Drawn("LampPostMesh", *furniture, posts, Paint("LampPost", {0.25f, 0.27f, 0.3f, 1}));
    Drawn("TreeMesh", *furniture, trees, Paint("Tree", {0.22f, 0.45f, 0.2f, 1}));
}

} // namespace content
