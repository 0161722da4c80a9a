// The road tiles of road levels (130 units square: a straight, a corner, the
// start and the end), the exit tables of straight and corner tiles, and a
// recorded road level that replays them ("RoadLevel/Recorded", in the rain),
// and the road out of the city's north side that a career level drives
// ("RoadLevel/Outskirts").

#include <cmath>
#include <memory>
#include <vector>
#include <string>

#include "content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider.h"
#include "world/scenery/Map.h"
#include "world/scenery/RoadMapCreator.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kTile = RoadMapCreator::kCell;
constexpr float kRoadWidth = 14;

// The tiles' paints, one material each, shared by every tile so that a
// tile's parts of one paint merge into one mesh when it batches itself.
const std::pair<const char*, engine::Color> kPaints[] = {
    {"Ground", {0.42f, 0.5f, 0.34f, 1}}, {"Asphalt", {0.2f, 0.2f, 0.22f, 1}}, {"Marking", {0.92f, 0.92f, 0.86f, 1}},
    {"Grass", {0.36f, 0.55f, 0.27f, 1}}, {"Gravel", {0.62f, 0.58f, 0.5f, 1}},  {"Finish", {0.95f, 0.95f, 0.9f, 1}},
};

std::shared_ptr<engine::Material> Paint(const std::string& name) {
    return engine::Engine::current().resources().load<engine::Material>("Materials/RoadTile/" + name);
}

std::shared_ptr<engine::Material> Asphalt() { return Paint("Asphalt"); }
std::shared_ptr<engine::Material> Marking() { return Paint("Marking"); }

void Slab(GameObject& root, const std::string& name, const Vector3& centre, const Vector3& size,
          const std::shared_ptr<engine::Material>& paint, bool solid) {
    GameObject* go = GameObject::create(name, root.transform());
    go->transform()->set_local_position(centre);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name));
    go->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    if (solid) go->add_component<engine::BoxCollider>()->set_size(size);
}

// The painted lines of a stretch of road from `from` to `to` (along x or z):
// a dashed centre line and a solid line along either edge.
void Markings(GameObject& root, const std::string& name, const Vector3& from, const Vector3& to) {
    constexpr float kDash = 3, kGap = 6, kLine = 0.15f, kHeight = 0.025f;
    const Vector3 along = to - from;
    const float length = glm::length(along);
    const Vector3 dir = along / length;
    const Vector3 across(dir.z, 0, -dir.x);
    auto size = [&](float l) { return std::abs(dir.x) > 0.5f ? Vector3(l, 0.01f, kLine) : Vector3(kLine, 0.01f, l); };
    int n = 0;
    for (float at = kGap / 2; at + kDash <= length; at += kDash + kGap)
        Slab(root, name + "Dash" + std::to_string(++n), from + dir * (at + kDash / 2) + Vector3(0, kHeight, 0), size(kDash),
             Marking(), false);
    for (float side : {-1.0f, 1.0f})
        Slab(root, name + (side < 0 ? "EdgeLeft" : "EdgeRight"),
             from + along * 0.5f + across * (side * (kRoadWidth / 2 - 0.5f)) + Vector3(0, kHeight, 0), size(length),
             Marking(), false);
}

// A tile's ground with its road: along the tile (north to south), or a corner from south to east.
Map* MakeTile(GameObject& root, bool corner, bool easy, bool medium) {
    Slab(root, "Ground", {0, -0.5f, 0}, {kTile, 1, kTile}, Paint("Ground"), true);
    if (corner) {
        Slab(root, "RoadIn", {0, 0.01f, -kTile / 4}, {kRoadWidth, 0.02f, kTile / 2}, Asphalt(), false);
        Slab(root, "RoadOut", {kTile / 4, 0.01f, 0}, {kTile / 2, 0.02f, kRoadWidth}, Asphalt(), false);
        Markings(root, "In", {0, 0, -kTile / 2}, {0, 0, -kRoadWidth / 2});
        Markings(root, "Out", {kRoadWidth / 2, 0, 0}, {kTile / 2, 0, 0});
    } else {
        Slab(root, "Road", {0, 0.01f, 0}, {kRoadWidth, 0.02f, kTile}, Asphalt(), false);
        Markings(root, "", {0, 0, -kTile / 2}, {0, 0, kTile / 2});
    }
    auto* map = root.add_component<Map>();
    map->is90 = corner;
    map->easy = easy;
    map->medium = medium;
    map->outMapVec = corner ? Vector2(1, 0) : Vector2(0, 1);
    return map;
}

// A straight country tile: its ground is terrain whose layer map holds the
// asphalt of the road (layer 0), a gravel shoulder either side (layer 2) and
// grass beyond (layer 1), so the bus feels what it drives on.
Map* MakeCountryTile(GameObject& root) {
    constexpr float kShoulder = 4;
    constexpr int kTexels = 65;  // 2 units a texel
    auto data = std::make_shared<engine::TerrainData>("CountryGround");
    data->set_heightmap_resolution(2);
    data->set_size({kTile, 1, kTile});
    data->terrainLayers.resize(3);
    data->set_alphamap_resolution(kTexels);
    for (int x = 0; x < kTexels; ++x) {
        const float across = std::abs((static_cast<float>(x) + 0.5f) * kTile / kTexels - kTile / 2);
        std::vector<float> weights(3, 0.0f);
        weights[across <= kRoadWidth / 2 ? 0 : across <= kRoadWidth / 2 + kShoulder ? 2 : 1] = 1;
        for (int z = 0; z < kTexels; ++z) data->set_alphamap(x, z, weights);
    }
    GameObject* ground = GameObject::create("Ground", root.transform());
    ground->transform()->set_local_position({-kTile / 2, 0, -kTile / 2});
    ground->add_component<engine::Terrain>()->set_terrain_data(data);
    auto* collider = ground->add_component<engine::TerrainCollider>();
    collider->set_terrain_data(data);
    collider->set_shared_material(engine::Engine::current().resources().load<engine::PhysicMaterial>("PhysicMaterials/Terrain"));

    Slab(root, "Grass", {0, -0.01f, 0}, {kTile, 0.02f, kTile}, Paint("Grass"), false);
    for (float side : {-1.0f, 1.0f})
        Slab(root, side < 0 ? "GravelWest" : "GravelEast", {side * (kRoadWidth + kShoulder) / 2, 0.005f, 0},
             {kShoulder, 0.02f, kTile}, Paint("Gravel"), false);
    Slab(root, "Road", {0, 0.01f, 0}, {kRoadWidth, 0.02f, kTile}, Asphalt(), false);
    Markings(root, "", {0, 0, -kTile / 2}, {0, 0, kTile / 2});
    auto* map = root.add_component<Map>();
    map->easy = true;
    map->outMapVec = Vector2(0, 1);
    return map;
}

} // namespace

CONTENT_SETUP(road_tile_paints) {
    for (const auto& [name, colour] : kPaints) {
        auto paint = std::make_shared<engine::Material>(name);
        paint->set_color(colour);
        engine.resources().register_asset(std::string("Materials/RoadTile/") + name, paint);
    }
}

// Straight tiles keep their direction, turned either way along it.
CONTENT_TEMPLATE("RoadMapData/0Road") {
    root.add_component<Map>()->mapDatas = {
        MapData{{0, 1}, {0, 180}, {{0, 1}, {0, 1}}},
        MapData{{0, -1}, {0, 180}, {{0, -1}, {0, -1}}},
        MapData{{1, 0}, {90, 270}, {{1, 0}, {1, 0}}},
        MapData{{-1, 0}, {90, 270}, {{-1, 0}, {-1, 0}}},
    };
}

// Corner tiles turn the road left or right.
CONTENT_TEMPLATE("RoadMapData/90Road") {
    root.add_component<Map>()->mapDatas = {
        MapData{{0, 1}, {0, 270}, {{1, 0}, {-1, 0}}},
        MapData{{0, -1}, {90, 180}, {{1, 0}, {-1, 0}}},
        MapData{{1, 0}, {90, 180}, {{0, 1}, {0, -1}}},
        MapData{{-1, 0}, {0, 270}, {{0, 1}, {0, -1}}},
    };
}

CONTENT_TEMPLATE("RoadTile/Straight") { MakeTile(root, false, true, false); }
CONTENT_TEMPLATE("RoadTile/Corner") { MakeTile(root, true, false, true); }
CONTENT_TEMPLATE("RoadTile/Country") { MakeCountryTile(root); }
CONTENT_TEMPLATE("RoadTile/Start") { MakeTile(root, false, false, false); }
CONTENT_TEMPLATE("RoadTile/End") {
    MakeTile(root, false, false, false);
    Slab(root, "Finish", {0, 0.03f, 0}, {kRoadWidth, 0.02f, 3}, Paint("Finish"), false);
}

// Start, two straights north, a corner east, a straight east, the end; in the rain (weather 3).
CONTENT_TEMPLATE("RoadLevel/Recorded") {
    engine::Resources& resources = engine::Engine::current().resources();
    auto* builder = root.add_component<RoadMapCreator>();
    for (const char* tile : {"RoadTile/Straight", "RoadTile/Corner"})
        if (GameObject* t = resources.load_template(tile)) builder->maps.emplace_back(t);
    builder->startMap = resources.load_template("RoadTile/Start");
    builder->endMap = resources.load_template("RoadTile/End");
    builder->mapsName = {"Straight", "Straight", "Corner", "Straight"};
    builder->mapsPosition = {{0, 0, kTile}, {0, 0, 2 * kTile}, {0, 0, 3 * kTile}, {kTile, 0, 3 * kTile}};
    builder->mapsAnlge = {{0, 0, 0}, {0, 180, 0}, {0, 0, 0}, {0, 90, 0}};
    builder->endMapPosition = {2 * kTile, 0, 3 * kTile};
    builder->endMapAngle = {0, 270, 0};
    builder->BestTime = 13.0f * 4;
    builder->weather = 3;
}

// From the city's northern edge: the start, a country straight between
// grass verges and a straight north, a corner
// east, two straights east and the end (the tiles' positions are world
// positions, the start tile's southern edge on the city's ground).
CONTENT_TEMPLATE("RoadLevel/Outskirts") {
    engine::Resources& resources = engine::Engine::current().resources();
    auto* builder = root.add_component<RoadMapCreator>();
    for (const char* tile : {"RoadTile/Straight", "RoadTile/Corner", "RoadTile/Country"})
        if (GameObject* t = resources.load_template(tile)) builder->maps.emplace_back(t);
    builder->startMap = resources.load_template("RoadTile/Start");
    builder->endMap = resources.load_template("RoadTile/End");
    constexpr float z0 = 320 + kTile / 2;
    builder->startMapPosition = {0, 0, z0};
    builder->mapsName = {"Country", "Straight", "Corner", "Straight", "Straight"};
    builder->mapsPosition = {{0, 0, z0 + kTile},         {0, 0, z0 + 2 * kTile},         {0, 0, z0 + 3 * kTile},
                             {kTile, 0, z0 + 3 * kTile}, {2 * kTile, 0, z0 + 3 * kTile}};
    builder->mapsAnlge = {{0, 0, 0}, {0, 180, 0}, {0, 0, 0}, {0, 90, 0}, {0, 270, 0}};
    builder->endMapPosition = {3 * kTile, 0, z0 + 3 * kTile};
    builder->endMapAngle = {0, 270, 0};
    builder->BestTime = 13.0f * 5;
    builder->weather = 1;
}

} // namespace content
