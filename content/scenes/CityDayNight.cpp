/*
 * Walks the city grid once and dresses it for day and night. Lamp heads and pavement pools are
 * collected in meshes shared by the whole city, while windows, signs, bins, trash and park beacons
 * become objects of their own. After the walk the shared meshes are drawn and handed to one
 * DayNightItem, and the lit window material goes to a BuildLightmapDayTimeHandle with the same
 * hours. Positions and building heights are worked out again here with the formulas of
 * CityLayout.cpp, so the two must change together.
 */
#include "content/scenes/CityDayNight.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/QuadMeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "world/daytime/BuildLightmapDayTimeHandle.h"
#include "world/daytime/DayNightItem.h"
#include "world/daytime/LampCull.h"
#include "world/daytime/LightChange.h"
#include "world/daytime/ReflectionCubeMapTrigger.h"
#include "world/daytime/RenderSkyboxCubemap.h"
#include "world/daytime/TimeControlActive.h"
#include "world/minimap/MiniMapKuai.h"
#include "world/scenery/ColorDoor.h"
#include "world/scenery/Pai.h"
#include "world/scenery/RandomDestroy.h"
#include "world/scenery/TrashRandom.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Material> Paint(const std::string& name, Color colour, Color glow = Color(0, 0, 0, 0)) {
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(colour);
    if (glow.r + glow.g + glow.b > 0) m->set_color("_EmissionColor", glow);
    return m;
}

// The object is left unmoved. The city-wide lamp meshes and the window meshes rely on that,
// because their vertices already hold city positions; Piece and the park lamps move theirs
// afterwards.
GameObject* Drawn(const std::string& name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::create(name, parent.transform());
    go->add_component<engine::MeshFilter>()->set_shared_mesh(std::move(mesh));
    go->add_component<engine::MeshRenderer>()->set_shared_materials({std::move(material)});
    return go;
}

GameObject* Piece(const std::string& name, GameObject& parent, const Vector3& at, const Vector3& size,
                  std::shared_ptr<engine::Material> material) {
    GameObject* go = Drawn(name, parent, engine::MeshBuilder::box(size, name), std::move(material));
    // This is a world position even for a child: the beacon's flash is given the same point as the
    // beacon it hangs under.
    go->transform()->set_position(at);
    return go;
}

using Quads = engine::QuadMeshBuilder;  // the windows of the buildings, a mesh of each kind

// The windows of one 14 x 14 building of the given height standing at `at`
// (its foot): four a floor on each side, about six in ten of them lit at night.
void AddWindows(Quads& lit, Quads& dark, const Vector3& at, float height, int seed) {
    const Vector3 sides[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    std::uint32_t n = static_cast<std::uint32_t>(seed);
    for (const Vector3& out : sides) {
        const Vector3 along(out.z, 0, -out.x);
        // Rows start at 2.2 and stop 1.2 short of the roof: height 8 gives rows at 2.2 and 5.2, so
        // 2 rows x 4 windows x 4 sides make 32, and height 26 gives eight rows up to 23.2.
        for (float y = 2.2f; y < height - 1.2f; y += 3.0f)
            for (int w = 0; w < 4; ++w) {
                // The walls are 7 from the middle; the extra 0.03 keeps the panes out of the
                // wall's plane. The four centres lie at -4.95, -1.65, 1.65 and 4.95, and with a
                // half width of 0.9 the outermost edge is at 5.85, clear of the corner.
                const Vector3 centre = at + out * 7.03f + along * (-4.95f + 3.3f * static_cast<float>(w)) + Vector3(0, y, 0);
                // A linear congruential step; unsigned overflow wraps by definition, and the same
                // seed gives the same windows again. The choice below drops the low eight bits,
                // since the low bits of such a generator repeat after short cycles.
                n = (n * 1103515245u + 12345u) & 0x7fffffffu;
                const Vector3 right = along * 0.9f, up(0, 0.7f, 0);
                ((n >> 8) % 10 < 6 ? lit : dark)
                    .quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, out);
            }
    }
}

} // namespace

void BuildCityDayNight(engine::GameObject& root) {
    const auto grid = CityGrid();
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    const float half_w = cols * kCityCell * 0.5f, half_h = rows * kCityCell * 0.5f;

    GameObject* lamps = GameObject::create("StreetLampLights", root.transform());
    GameObject* scenery = GameObject::create("CityScenery", root.transform());
    // Takes the unlit heads of all lamps, the parks' included. The night heads and the pools leave
    // the parks out, because a park lamp brings its own lit head and projector and is switched
    // through the ParkLamps group.
    auto heads_day = std::make_shared<engine::Mesh>("LampHeadsDay");
    auto heads_night = std::make_shared<engine::Mesh>("LampHeadsNight");
    auto pools = std::make_shared<engine::Mesh>("LampPools");
    auto head = engine::MeshBuilder::box({0.9f, 0.35f, 0.9f});
    auto pool = engine::MeshBuilder::box({7.0f, 0.02f, 7.0f});
    auto block_paint = Paint("MapBlock", Color(0.85f, 0.85f, 0.8f, 0.35f));
    int shop = 0;
    // The buildings' windows: glass by day, about six in ten lit at night; a
    // mesh of each kind a block, so that the blocks out of view are not drawn.
    GameObject* windows = GameObject::create("BuildingWindows", root.transform());
    auto glass = Paint("WindowGlass", Color(0.22f, 0.27f, 0.34f, 1));
    // The base colour equals that of the dark glass, so only the glow tells them apart. One
    // material serves all the blocks, so a single change to it reaches each lit window.
    auto lit_glass = Paint("WindowLit", Color(0.22f, 0.27f, 0.34f, 1), Color(1, 0.8f, 0.48f, 1));
    lit_glass->set_float("_LightValue", 0);
    // The parks' lamps have each their own head, seen or not, and a light pool that is cast only while seen.
    GameObject* park_lamps = GameObject::create("ParkLamps", lamps->transform());
    auto park_head = engine::MeshBuilder::box({0.9f, 0.35f, 0.9f}, "ParkLampHead");
    auto park_lit = Paint("LampLit", Color(1, 0.9f, 0.6f, 1), Color(1, 0.85f, 0.45f, 1));
    GameObject* beacons = GameObject::create("CrossingBeacons", scenery->transform());
    auto beacon_body = Paint("BeaconBody", Color(0.15f, 0.15f, 0.15f, 1));
    auto beacon_lit = Paint("BeaconLit", Color(1, 0.65f, 0.1f, 1), Color(1, 0.55f, 0.05f, 1));
    bool first_park = true;
    GameObject* shop_light = nullptr;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const char kind = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (kind == '.') continue;
            // With 15 columns half_w is 300, so column 0 is centred at x = -280 and column 7 at 0.
            const Vector3 centre(-half_w + (c + 0.5f) * kCityCell, 0, -half_h + (r + 0.5f) * kCityCell);
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            // The block on the minimap.
            GameObject* block = GameObject::create("MapBlock_" + cell, scenery->transform());
            block->transform()->set_position(centre);
            auto* kuai = block->add_component<MiniMapKuai>();
            kuai->size = kCityCell - 4;
            kuai->uiColor = kind == 'P' ? Color(0.35f, 0.75f, 0.3f, 0.45f) : Color(0.9f, 0.88f, 0.8f, 0.35f);
            // The lamps at the block's corners, as the city lays out their posts.
            const float corner = kCityCell * 0.5f - 1.5f;
            // The low bit of k picks the x side and the high bit the z side: 1 is (+x, -z), 2 is
            // (-x, +z). With corner at 18.5 these are the spots of the posts in CityLayout.cpp,
            // which end at height 4, so a head at 4.15 sits on top.
            for (int k = 0; k < 4; ++k) {
                const Vector3 post = centre + Vector3(k % 2 ? corner : -corner, 0, k / 2 ? corner : -corner);
                engine::MeshBuilder::append(*heads_day, *head, post + Vector3(0, 4.15f, 0));
                if (kind == 'P') {
                    GameObject* lamp = Drawn("ParkLamp_" + cell + "_" + std::to_string(k), *park_lamps, park_head, park_lit);
                    lamp->transform()->set_position(post + Vector3(0, 4.15f, 0));
                    GameObject* cast = GameObject::create("Pool", lamp->transform());
                    cast->transform()->set_local_rotation(engine::math::euler(90, 0, 0));
                    auto* projector = cast->add_component<engine::Projector>();
                    projector->orthographic_size = 4.0f;
                    projector->far_clip_plane = 3.95f;
                    projector->set_enabled(false);  // cast once the lamp is lit and seen
                    lamp->add_component<LampCull>()->light = projector;
                    continue;
                }
                engine::MeshBuilder::append(*heads_night, *head, post + Vector3(0, 4.15f, 0));
                // The pavement's top is at 0.15, and the pool slab spans 0.16 to 0.18, just clear
                // of it.
                engine::MeshBuilder::append(*pools, *pool, post + Vector3(0, 0.17f, 0));
            }
            if (kind == 'P') {
                // An amber beacon over the park's crossing corner, flashing day and night.
                const Vector3 at = centre + Vector3(-corner + 2.5f, 0, -corner);
                GameObject* beacon = Piece("CrossingBeacon_" + cell, *beacons, at + Vector3(0, 3.2f, 0), {0.5f, 0.5f, 0.5f},
                                           beacon_body);
                // Sticks out 0.03 beyond the body at the sides but ends 0.04 short of its top and
                // bottom, so it shows as a band round the box without sharing a plane with it.
                GameObject* flash = Piece("Flash", *beacon, at + Vector3(0, 3.2f, 0), {0.56f, 0.42f, 0.56f}, beacon_lit);
                auto* blink = beacon->add_component<TimeControlActive>();
                blink->useActive = true;
                blink->lightingTime = 0.5f;
                blink->unLightingTime = 0.5f;
                blink->controlGroup = flash;
                if (first_park) {
                    // Driving past the first park the bus mirrors its green.
                    first_park = false;
                    // In this grid the first park in row order is 7_7, centred on the origin. The
                    // box is 52 wide, so it reaches 6 into the streets on each side, and it stands
                    // from height 0 to 4.
                    GameObject* zone = GameObject::create("ParkReflectionZone_" + cell, scenery->transform());
                    zone->transform()->set_position(centre + Vector3(0, 2, 0));
                    auto* box = zone->add_component<engine::BoxCollider>();
                    box->set_size({kCityCell + 12, 4, kCityCell + 12});
                    box->set_is_trigger(true);
                    auto* swap = zone->add_component<ReflectionCubeMapTrigger>();
                    swap->reflectionSource = std::make_shared<engine::Cubemap>("ParkReflection", 64);
                    // This is a bit mask, not a layer number: bit 0 selects layer 0.
                    swap->targetLayer = 1 << 0;
                }
                continue;
            }
            if (kind != 'B') continue;
            Quads lit_windows, dark_windows;
            for (int k = 0; k < 4; ++k) {
                // Must stay equal to the height formula in BuildCityLayout, or windows would hang
                // above a roof or leave upper floors blank. Block 1_1 with k = 0 gives 10 % 4 = 2,
                // a height of 20.
                const float height = 8.0f + static_cast<float>((r * 7 + c * 3 + k * 5) % 4) * 6.0f;
                AddWindows(lit_windows, dark_windows, centre + Vector3(k % 2 ? 8.0f : -8.0f, 0, k / 2 ? 8.0f : -8.0f), height,
                           r * 131 + c * 17 + k);
            }
            GameObject* block_windows = GameObject::create("Windows_" + cell, windows->transform());
            Drawn("WindowsLit", *block_windows, lit_windows.finish("WindowsLit_" + cell), lit_glass);
            Drawn("WindowsDark", *block_windows, dark_windows.finish("WindowsDark_" + cell), glass);
            // A pulsing sign over every other block's corner shop, a flashing door on the first.
            if ((r + c) % 2 == 0) {
                // The corner building's face is at z = -15 from the centre, so a sign 0.2 thick
                // around -15.1 touches the wall. Its top at 7.2 stays below the lowest building
                // height, 8.
                GameObject* sign = Piece("ShopSign_" + cell, *scenery, centre + Vector3(-8, 6.5f, -15.1f),
                                         {6, 1.4f, 0.2f}, Paint("ShopSign", Color(1, 0.3f, 0.5f, 1), Color(0.6f, 0.1f, 0.3f, 1)));
                sign->add_component<Pai>();
                if (shop++ == 0) {
                    GameObject* door = Piece("ShopDoor_" + cell, *scenery, centre + Vector3(-8, 1.5f, -15.05f),
                                             {2.2f, 3, 0.15f}, Paint("ShopDoor", Color(1, 1, 1, 1), Color(0.3f, 0.3f, 0.3f, 1)));
                    door->add_component<ColorDoor>();
                    // The shop's sign throws a light that runs through red, green and blue.
                    GameObject* glow = GameObject::create("ShopSignLight", sign->transform());
                    shop_light = glow;
                    glow->transform()->set_position(centre + Vector3(-8, 5.5f, -17.5f));
                    auto* light = glow->add_component<engine::Light>();
                    light->type = engine::LightType::Point;
                    light->range = 9;
                    light->intensity = 1.2f;
                    glow->add_component<LightChange>();
                }
            }
            // Bins along the pavement: a random few of six stay.
            GameObject* bins = GameObject::create("Bins_" + cell, scenery->transform());
            // The bins stand 18.2 out from the centre, past the buildings, which end at 15, and
            // inside the pavement's edge at 19. A height of 1.2 around 0.75 puts their feet at
            // 0.15, the pavement's top.
            for (int b = 0; b < 6; ++b)
                Piece("Bin", *bins, centre + Vector3(-12.0f + 4.8f * b, 0.75f, 18.2f), {0.8f, 1.2f, 0.8f},
                      Paint("Bin", Color(0.2f, 0.35f, 0.25f, 1)));
            auto* keep = bins->add_component<RandomDestroy>();
            keep->AddChildToList();
            keep->keepCount = 3;
            // A pile of trash in one of three looks, put on the pavement as a loose copy.
            GameObject* trash = GameObject::create("Trash_" + cell, scenery->transform());
            const Color looks[3] = {{0.35f, 0.3f, 0.25f, 1}, {0.15f, 0.15f, 0.15f, 1}, {0.6f, 0.5f, 0.3f, 1}};
            for (int v = 0; v < 3; ++v) {
                GameObject* variant = Piece("TrashLook" + std::to_string(v), *trash, centre + Vector3(15, 0.45f, 18.2f),
                                            {1.2f + 0.3f * v, 0.6f, 0.9f}, Paint("Trash", looks[v]));
                // The three looks share one spot, so left active they would show inside one
                // another.
                variant->set_active(false);
            }
            auto* pick = trash->add_component<TrashRandom>();
            pick->AddTrashTypes();
            // The number is passed on without being cut down to the three looks: cell 1_1 gives
            // 10. It depends on the cell alone.
            pick->SetTrashType(r * 7 + c * 3);
        }
    GameObject* day = Drawn("LampHeadsDay", *lamps, heads_day, Paint("LampGlass", Color(0.55f, 0.57f, 0.6f, 1)));
    GameObject* night = Drawn("LampHeadsLit", *lamps, heads_night,
                              Paint("LampLit", Color(1, 0.9f, 0.6f, 1), Color(1, 0.85f, 0.45f, 1)));
    GameObject* lit = Drawn("LampPools", *lamps, pools,
                            Paint("LampPool", Color(1, 0.85f, 0.5f, 0.3f), Color(0.5f, 0.4f, 0.2f, 1)));
    // Sits on the parent of the lamp items rather than on one of them, so switching an item off
    // leaves this object active.
    auto* switcher = lamps->add_component<DayNightItem>();
    switcher->dayItem = {engine::Ref<GameObject>(day)};
    switcher->nightItem = {engine::Ref<GameObject>(night), engine::Ref<GameObject>(lit), engine::Ref<GameObject>(park_lamps)};
    // The shop's coloured light shows after dark, with the lamps.
    if (shop_light) switcher->nightItem.push_back(engine::Ref<GameObject>(shop_light));
    // Lamps come on a little before dusk and go off after dawn.
    switcher->dayTimeStart = 7;
    switcher->dayTimeEnd = 18.5f;

    auto* lightmap = windows->add_component<BuildLightmapDayTimeHandle>();
    lightmap->buildMaterials = {lit_glass};
    // Copied from the switcher so that windows and lamps keep the same hours; change them there.
    lightmap->dayTimeStart = switcher->dayTimeStart;
    lightmap->dayTimeEnd = switcher->dayTimeEnd;

    // The glass towers mirror the streets around the city's middle, rendered every half second.
    if (engine::Transform* towers = root.transform()->find("Blocks/BuildingMesh_2"))
        if (auto* towers_renderer = towers->game_object()->get_component<engine::MeshRenderer>()) {
            // Reached only if BuildCityLayout has already made Blocks/BuildingMesh_2 under this
            // root; otherwise the reflection is left out without an error. The probe hangs over
            // the central park, where no building encloses it.
            GameObject* probe = GameObject::create("StreetReflectionProbe", root.transform());
            probe->transform()->set_position({0, 12, 0});
            auto* eye = probe->add_component<engine::Camera>();
            eye->set_enabled(false);  // renders only into the cubemap, never to the screen
            eye->far_clip_plane = 150;
            auto* reflection = probe->add_component<RenderSkyboxCubemap>();
            reflection->useRealtimeReflection = true;
            reflection->renderCamera = eye;
            // All glass facades are drawn as one mesh with this one material, so a cubemap set on
            // it shows on each glass tower.
            reflection->targetMaterials = {towers_renderer->shared_material()};
            reflection->targetProprotyNames = {"_Cube"};
        }
}

} // namespace content
