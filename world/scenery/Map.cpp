/*
 * Collects a tile's renderers, merges its meshes and turns the tile by a shared exit table. awake
 * fills list and BatchObj later swaps the merged renderers for their replacements, so SetVisibal
 * and SetDisVisibal work on the same list before and after the merge. ChooseRotateRandom leaves
 * the chosen exit direction in outMapVec, from which the next tile's place can be worked out.
 */
#include "world/scenery/Map.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/resources/Resources.h"

ENGINE_CLASS(Map, engine::Behaviour, "Map") {
    c.field("easy", &Map::easy);
    c.field("medium", &Map::medium);
    c.field("hard", &Map::hard);
    c.field("is90", &Map::is90);
    c.method("SetVisibal", &Map::SetVisibal);
    c.method("SetDisVisibal", &Map::SetDisVisibal);
    c.method("BatchObj", &Map::BatchObj);
}

void Map::awake() {
    list.clear();
    for (engine::Renderer* r : game_object()->get_components_in_children<engine::Renderer>(true)) list.emplace_back(r);
    invoke("BatchObj", 0.1f);
}

void Map::BatchObj() {
    const engine::StaticBatching::Result batch = engine::StaticBatching::combine(*game_object());
    // The merged meshes draw what their parts drew.
    std::erase_if(list, [&batch](const engine::Ref<engine::Renderer>& r) {
        return std::find(batch.merged.begin(), batch.merged.end(), r.get()) != batch.merged.end();
    });
    // These renderers did not exist when awake filled the list; without them the visibility
    // switches would miss the merged meshes.
    for (engine::MeshRenderer* r : batch.made) list.emplace_back(r);
}

void Map::ChooseRotateRandom(engine::Vector2 entry) {
    const char* table = is90 ? kCornerTable : kStraightTable;
    engine::GameObject* source = engine::Engine::current().resources().load_template(table);
    const Map* rows = source ? source->get_component<Map>() : nullptr;
    if (!rows) {
        engine::log_error(std::string("Road tile ") + game_object()->name() + ": no exit table " + table);
        return;
    }
    mapDatas = rows->mapDatas;
    for (const MapData& row : mapDatas) {
        // The comparison is exact, and the first matching row decides.
        if (row.inMap != entry) continue;
        // Without exits the heading and outMapVec keep their earlier values.
        if (row.outMap.empty()) return;
        const int k = engine::Engine::current().random().range(0, static_cast<int>(row.outMap.size()));
        // outRotate and outMap are matched by index. A missing heading counts as 0: with k = 2 and
        // only two headings, the tile is set to 0 degrees and still takes outMap[2] as its exit.
        const float heading = k < static_cast<int>(row.outRotate.size()) ? row.outRotate[static_cast<std::size_t>(k)] : 0;
        transform()->set_euler_angles({0, heading, 0});
        outMapVec = row.outMap[static_cast<std::size_t>(k)];
        return;
    }
}

void Map::SetVisibal() {
    for (auto& r : list)
        if (r) r->set_enabled(true);
}

void Map::SetDisVisibal() {
    for (auto& r : list)
        if (r) r->set_enabled(false);
}
