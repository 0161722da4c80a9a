#include "content/scenes/CityDayNight.h"

#include <memory>
#include <string>

#include "content/scenes/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/daytime/DayNightItem.h"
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
    go->transform()->set_position(at);
    return go;
}

} // namespace

void BuildCityDayNight(engine::GameObject& root) {
    const auto grid = CityGrid();
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    const float half_w = cols * kCityCell * 0.5f, half_h = rows * kCityCell * 0.5f;

    GameObject* lamps = GameObject::create("StreetLampLights", root.transform());
    GameObject* scenery = GameObject::create("CityScenery", root.transform());
    auto heads_day = std::make_shared<engine::Mesh>("LampHeadsDay");
    auto heads_night = std::make_shared<engine::Mesh>("LampHeadsNight");
    auto pools = std::make_shared<engine::Mesh>("LampPools");
    auto head = engine::MeshBuilder::box({0.9f, 0.35f, 0.9f});
    auto pool = engine::MeshBuilder::box({7.0f, 0.02f, 7.0f});
    auto block_paint = Paint("MapBlock", Color(0.85f, 0.85f, 0.8f, 0.35f));
    int shop = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const char kind = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (kind == '.') continue;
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
            for (int k = 0; k < 4; ++k) {
                const Vector3 post = centre + Vector3(k % 2 ? corner : -corner, 0, k / 2 ? corner : -corner);
                engine::MeshBuilder::append(*heads_day, *head, post + Vector3(0, 4.15f, 0));
                engine::MeshBuilder::append(*heads_night, *head, post + Vector3(0, 4.15f, 0));
                engine::MeshBuilder::append(*pools, *pool, post + Vector3(0, 0.17f, 0));
            }
            if (kind != 'B') continue;
            // A pulsing sign over every other block's corner shop, a flashing door on the first.
            if ((r + c) % 2 == 0) {
                GameObject* sign = Piece("ShopSign_" + cell, *scenery, centre + Vector3(-8, 6.5f, -15.1f),
                                         {6, 1.4f, 0.2f}, Paint("ShopSign", Color(1, 0.3f, 0.5f, 1), Color(0.6f, 0.1f, 0.3f, 1)));
                sign->add_component<Pai>();
                if (shop++ == 0) {
                    GameObject* door = Piece("ShopDoor_" + cell, *scenery, centre + Vector3(-8, 1.5f, -15.05f),
                                             {2.2f, 3, 0.15f}, Paint("ShopDoor", Color(1, 1, 1, 1), Color(0.3f, 0.3f, 0.3f, 1)));
                    door->add_component<ColorDoor>();
                }
            }
            // Bins along the pavement: a random few of six stay.
            GameObject* bins = GameObject::create("Bins_" + cell, scenery->transform());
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
                variant->set_active(false);
            }
            auto* pick = trash->add_component<TrashRandom>();
            pick->AddTrashTypes();
            pick->SetTrashType(r * 7 + c * 3);
        }
    GameObject* day = Drawn("LampHeadsDay", *lamps, heads_day, Paint("LampGlass", Color(0.55f, 0.57f, 0.6f, 1)));
    GameObject* night = Drawn("LampHeadsLit", *lamps, heads_night,
                              Paint("LampLit", Color(1, 0.9f, 0.6f, 1), Color(1, 0.85f, 0.45f, 1)));
    GameObject* lit = Drawn("LampPools", *lamps, pools,
                            Paint("LampPool", Color(1, 0.85f, 0.5f, 0.3f), Color(0.5f, 0.4f, 0.2f, 1)));
    auto* switcher = lamps->add_component<DayNightItem>();
    switcher->dayItem = {engine::Ref<GameObject>(day)};
    switcher->nightItem = {engine::Ref<GameObject>(night), engine::Ref<GameObject>(lit)};
    // Lamps come on a little before dusk and go off after dawn.
    switcher->dayTimeStart = 7;
    switcher->dayTimeEnd = 18.5f;
}

} // namespace content
