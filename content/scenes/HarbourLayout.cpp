/*
 * Turns a small text grid into a walled city district by visiting each cell once and letting its
 * character choose what stands there. What blocks movement and what is seen are made apart: Solid
 * places the blocks one by one, while matching boxes and planes are appended to shared meshes, one
 * for each surface colour. Those meshes are handed to Drawn only after the last cell and the
 * railing are in. HarbourCellCentre turns row and column into world positions for the builder and
 * for outside callers, so both agree on where a cell lies.
 */
#include "content/scenes/HarbourLayout.h"

#include <memory>
#include <string>

#include "content/scenes/LayoutPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vector3;

// Roads fill the even rows and blocks stand where row and column are both odd; the lane marks
// depend on this parity. Each row must be as long as the first, because the builder reads kCols
// characters from every row without a check.
constexpr std::string_view kGrid[] = {
    "...........",
    ".C.W.W.W.C.",
    "...........",
    ".C.W.L.W.C.",
    "...........",
    ".W.W.P.W.W.",
    "...........",
    ".C.C.W.C.C.",
    "...........",
    ".W.C.W.C.W.",
    "...........",
    "~~~~~~~~~~~",
};

// Counted from the table. The grid is centred, so one more row moves all existing cell centres by
// half a cell, 20 units.
constexpr int kRows = static_cast<int>(std::size(kGrid));
constexpr int kCols = static_cast<int>(kGrid[0].size());

using layout::Drawn;
using layout::Paint;
using layout::Solid;

} // namespace

std::span<const std::string_view> HarbourGrid() { return kGrid; }

// Cell (0, 0) lies at x = 840 - 220 + 20 = 640 and z = -240 + 20 = -220. The indices are not
// checked; values outside the grid simply continue the same spacing.
Vector3 HarbourCellCentre(int row, int col) {
    return kHarbourCentre + Vector3(-kCols * kHarbourCell * 0.5f + (col + 0.5f) * kHarbourCell, 0,
                                    -kRows * kHarbourCell * 0.5f + (row + 0.5f) * kHarbourCell);
}

void BuildHarbourLayout(engine::GameObject& root) {
    engine::GameObject* harbour = engine::GameObject::create("Harbour", root.transform());
    // 11 columns and 12 rows of 40 give 440 by 480; the extra 40 leaves a margin of 20 on each
    // side, so the ground is 480 by 520.
    const float width = kCols * kHarbourCell + 40, depth = kRows * kHarbourCell + 40;

    // The ground, its top at height 0, walled on every side.
    const Vector3 ground_size(width, 1, depth);
    engine::GameObject* ground = Solid("Ground", *harbour, kHarbourCentre + Vector3(0, -0.5f, 0), ground_size);
    // This mesh sits on the ground's own object and so is built around its origin, unlike the
    // shared meshes below, whose vertices already include the world offset.
    ground->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(ground_size, "HarbourGround"));
    ground->add_component<engine::MeshRenderer>()->set_shared_materials({Paint("Quayside", {0.5f, 0.48f, 0.42f, 1})});
    auto walls = std::make_shared<engine::Mesh>("HarbourWalls");
    auto wall = [&](const char* name, Vector3 centre, Vector3 size) {
        Solid(name, *harbour, kHarbourCentre + centre, size);
        engine::MeshBuilder::append(*walls, *engine::MeshBuilder::box(size), kHarbourCentre + centre);
    };
    // The walls are 2 thick, so a centre 1 beyond the edge puts the inner face exactly on the
    // ground's border. West and east are 4 longer than the depth and close the corners.
    const float wx = width * 0.5f + 1, wz = depth * 0.5f + 1;
    wall("Wall_West", {-wx, 2, 0}, {2, 4, depth + 4});
    wall("Wall_East", {wx, 2, 0}, {2, 4, depth + 4});
    wall("Wall_South", {0, 2, -wz}, {width, 4, 2});
    wall("Wall_North", {0, 2, wz}, {width, 4, 2});

    auto asphalt = std::make_shared<engine::Mesh>("HarbourRoads");
    auto marks = std::make_shared<engine::Mesh>("HarbourLaneMarks");
    auto sheds = std::make_shared<engine::Mesh>("Warehouses");
    auto roofs = std::make_shared<engine::Mesh>("WarehouseRoofs");
    const std::shared_ptr<engine::Mesh> containers[] = {std::make_shared<engine::Mesh>("ContainersRed"),
                                                        std::make_shared<engine::Mesh>("ContainersBlue"),
                                                        std::make_shared<engine::Mesh>("ContainersGreen")};
    auto water = std::make_shared<engine::Mesh>("Water");
    auto railing = std::make_shared<engine::Mesh>("QuayRailing");
    auto lawn = std::make_shared<engine::Mesh>("HarbourPark");
    auto tower = std::make_shared<engine::Mesh>("Lighthouse");
    auto lantern = std::make_shared<engine::Mesh>("LighthouseLantern");
    // One quad and two dashes serve all cells, since each append gives its own offset.
    auto cell_quad = engine::MeshBuilder::plane(kHarbourCell, kHarbourCell);
    auto dash_x = engine::MeshBuilder::plane(3.0f, 0.25f), dash_z = engine::MeshBuilder::plane(0.25f, 3.0f);
    engine::GameObject* solids = engine::GameObject::create("Blocks", harbour->transform());

    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const char kind = kGrid[r][static_cast<std::size_t>(c)];
            const Vector3 centre = HarbourCellCentre(r, c);
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            switch (kind) {
            case '.': {
                engine::MeshBuilder::append(*asphalt, *cell_quad, centre + Vector3(0, 0.01f, 0));
                const bool east_west = r % 2 == 0, north_south = c % 2 == 0;
                // Where an even row meets an even column is a junction, left without marks.
                // Elsewhere six dashes, at -17 to 13 in steps of 6, run along the street. Road,
                // lawn and water, and marks lie at 0.01, 0.02 and 0.03 so that they do not flicker
                // against the ground or each other.
                if (east_west != north_south)
                    for (float d = -kHarbourCell * 0.5f + 3; d < kHarbourCell * 0.5f - 2; d += 6)
                        engine::MeshBuilder::append(*marks, east_west ? *dash_x : *dash_z,
                                                    centre + (east_west ? Vector3(d, 0.03f, 0) : Vector3(0, 0.03f, d)));
                break;
            }
            case 'W': {
                // Two long sheds with pale roofs.
                for (int k = 0; k < 2; ++k) {
                    // Heights are 7, 9 or 11: cell (1, 3) gets 9 for its first shed and 11 for its
                    // second.
                    const float height = 7.0f + static_cast<float>((r + c + k) % 3) * 2.0f;
                    const Vector3 at = centre + Vector3(0, height * 0.5f, k ? 8.5f : -8.5f);
                    const Vector3 size(32, height, 13);
                    Solid("Warehouse_" + cell + "_" + std::to_string(k), *solids, at, size);
                    engine::MeshBuilder::append(*sheds, *engine::MeshBuilder::box(size), at);
                    // The roof overhangs the shed by half a unit on each side and rests on its
                    // top; the solid block covers the shed alone.
                    engine::MeshBuilder::append(*roofs, *engine::MeshBuilder::box({33, 0.6f, 14}),
                                                at + Vector3(0, height * 0.5f + 0.3f, 0));
                }
                break;
            }
            case 'C': {
                // Stacks of shipping containers, two or three high.
                for (int k = 0; k < 6; ++k) {
                    // In this grid r and c are both odd for a yard, so r * 3 + c is even and k
                    // alone decides: even k gives two containers, odd k three.
                    const int high = 2 + (r * 3 + c + k) % 2;
                    // k % 2 picks the west or east column and the integer division k / 2 the line
                    // at -12, 0 or 12.
                    const Vector3 base = centre + Vector3(k % 2 ? 7.0f : -7.0f, 0, -12.0f + 12.0f * (k / 2));
                    Solid("Containers_" + cell + "_" + std::to_string(k), *solids,
                          base + Vector3(0, high * 1.3f, 0), {12, high * 2.6f, 5});
                    // Each container is 2.5 high in a step of 2.6, leaving a thin gap. Adding h to
                    // the colour index makes neighbours in a stack differ.
                    for (int h = 0; h < high; ++h)
                        engine::MeshBuilder::append(*containers[(k + h + r) % 3],
                                                    *engine::MeshBuilder::box({12, 2.5f, 5}),
                                                    base + Vector3(0, 1.3f + h * 2.6f, 0));
                }
                break;
            }
            case 'P':
                engine::MeshBuilder::append(*lawn, *engine::MeshBuilder::plane(kHarbourCell - 6, kHarbourCell - 6),
                                            centre + Vector3(0, 0.02f, 0));
                break;
            case 'L': {
                // The lighthouse: a striped tower on a round-ish plaza, seen from the whole district.
                engine::MeshBuilder::append(*lawn, *engine::MeshBuilder::plane(kHarbourCell - 6, kHarbourCell - 6),
                                            centre + Vector3(0, 0.02f, 0));
                Solid("Lighthouse", *solids, centre + Vector3(0, 15, 0), {6, 30, 6});
                // Five bands of 6 reach height 30 and narrow from 6 to 4. Odd bands go into the
                // lantern's mesh to share its red.
                for (int band = 0; band < 5; ++band)
                    engine::MeshBuilder::append(band % 2 ? *lantern : *tower,
                                                *engine::MeshBuilder::box({6.0f - band * 0.5f, 6, 6.0f - band * 0.5f}),
                                                centre + Vector3(0, 3 + band * 6.0f, 0));
                engine::MeshBuilder::append(*lantern, *engine::MeshBuilder::box({3, 3, 3}), centre + Vector3(0, 31.5f, 0));
                break;
            }
            case '~': {
                engine::MeshBuilder::append(*water, *cell_quad, centre + Vector3(0, 0.02f, 0));
                break;
            }
            // An unknown character leaves bare ground.
            default: break;
            }
        }
    }
    // The quay's railing keeps vehicles out of the water.
    const Vector3 quay = HarbourCellCentre(kRows - 1, kCols / 2) + Vector3(0, 0.6f, -kHarbourCell * 0.5f + 0.3f);
    const Vector3 rail_size(kCols * kHarbourCell, 1.2f, 0.6f);
    Solid("QuayRailing", *harbour, quay, rail_size);
    engine::MeshBuilder::append(*railing, *engine::MeshBuilder::box(rail_size), quay);

    Drawn("RoadMesh", *harbour, asphalt, Paint("Road", {0.22f, 0.22f, 0.24f, 1}));
    Drawn("LaneMarkMesh", *harbour, marks, Paint("LaneMark", {0.95f, 0.85f, 0.3f, 1}));
    Drawn("WallMesh", *harbour, walls, Paint("Wall", {0.55f, 0.55f, 0.57f, 1}));
    Drawn("WarehouseMesh", *solids, sheds, Paint("Warehouse", {0.62f, 0.58f, 0.5f, 1}));
    Drawn("RoofMesh", *solids, roofs, Paint("Roof", {0.8f, 0.82f, 0.84f, 1}));
    // The order must match the containers array: red, blue, green.
    const engine::Color box_colours[] = {{0.75f, 0.22f, 0.16f, 1}, {0.16f, 0.35f, 0.7f, 1}, {0.2f, 0.55f, 0.3f, 1}};
    for (int k = 0; k < 3; ++k)
        Drawn("ContainerMesh_" + std::to_string(k), *solids, containers[k], Paint("Container", box_colours[k]));
    Drawn("WaterMesh", *harbour, water, Paint("Water", {0.15f, 0.4f, 0.6f, 1}));
    Drawn("RailingMesh", *harbour, railing, Paint("Railing", {0.85f, 0.85f, 0.8f, 1}));
    Drawn("ParkMesh", *harbour, lawn, Paint("Grass", {0.3f, 0.55f, 0.25f, 1}));
    Drawn("LighthouseMesh", *solids, tower, Paint("LighthouseWhite", {0.95f, 0.95f, 0.92f, 1}));
    Drawn("LanternMesh", *solids, lantern, Paint("LighthouseRed", {0.85f, 0.15f, 0.12f, 1}));
}

} // namespace content
