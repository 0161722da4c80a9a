/*
 * Generates a chain of road tiles as a walk over the grid, records it in parallel arrays of names,
 * positions and angles, and can rebuild it from them. CrearWorld empties the old record, lets
 * CreatOne append tiles, then adds the start tile at the origin and the end tile one step beyond
 * the last exit. nowVec is the cell the walk has reached, and the outMapVec of the last tile in
 * loadmap gives the next step, so the two must advance together. CreatLevel replays the record
 * without touching that state.
 */
#include "world/scenery/RoadMapCreator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "world/daytime/SceneChanger.h"
#include "world/scenery/Map.h"

ENGINE_CLASS(RoadMapCreator, engine::Behaviour, "RoadMapCreator") {
    c.field("autoCreat", &RoadMapCreator::autoCreat);
    c.field("easyCount", &RoadMapCreator::easyCount);
    c.field("mediumCount", &RoadMapCreator::mediumCount);
    c.field("hardCount", &RoadMapCreator::hardCount);
    c.field("weather", &RoadMapCreator::weather);
    c.method("CreatLevel", &RoadMapCreator::CreatLevel);
    c.method("LoadLevel", &RoadMapCreator::LoadLevel);
    c.method("SaveLevel", &RoadMapCreator::SaveLevel);
    c.method("Clear", &RoadMapCreator::Clear);
    c.method("CrearWorld", &RoadMapCreator::CrearWorld);
}

namespace {
engine::Vector3 Cell(engine::Vector2 v) { return {RoadMapCreator::kCell * v.x, 0, RoadMapCreator::kCell * v.y}; }
} // namespace

void RoadMapCreator::start() {
    if (autoCreat) CreatLevel();
    if (SceneChanger* chooser = engine::Engine::current().find_object_of_type<SceneChanger>())
        chooser->SetWeatherData(weather);
}

engine::GameObject* RoadMapCreator::Place(const engine::GameObject& tile, const engine::Vector3& position,
                                          const engine::Vector3& angles) {
    engine::GameObject* copy = engine::instantiate(tile, position, engine::math::euler(angles));
    if (copy) copy->transform()->set_parent(transform(), true);
    return copy;
}

void RoadMapCreator::CreatLevel() {
    for (std::size_t i = 0; i < mapsName.size(); ++i) {
        // mapsName sets the number of tiles; a missing position or angle falls back to zero.
        const engine::Vector3 at = i < mapsPosition.size() ? mapsPosition[i] : engine::Vector3(0, 0, 0);
        const engine::Vector3 angles = i < mapsAnlge.size() ? mapsAnlge[i] : engine::Vector3(0, 0, 0);
        bool found = false;
        for (const auto& tile : maps)
            if (tile && tile->name() == mapsName[i]) {
                Place(*tile, at, angles);
                found = true;
            }
        if (!found) engine::log_error("Road level " + game_object()->name() + ": no tile named \"" + mapsName[i] + "\"");
    }
    if (startMap) Place(*startMap, startMapPosition, startMapAngle);
    if (endMap) Place(*endMap, endMapPosition, endMapAngle);
}

// Destroys just the tiles tracked in loadmap. Tiles placed by CreatLevel are not entered there and
// stay.
void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {0, 0};
    for (auto& tile : loadmap)
        if (tile) engine::destroy_immediate(tile->game_object());
    mapIndex.clear();
    loadmap.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

void RoadMapCreator::CrearWorld() {
    Clear();
    // The allowances are spent on copies, so the authored counts are still there for the next run.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    // A try may place nothing, hence the large number of tries. With allowances 3, 2 and 1 and
    // templates of one class each, at most 6 tiles result.
    if (easyCountSave >= 0 && mediumCountSave >= 0 && hardCountSave >= 0)
        for (int i = 0; i < kTries; ++i) CreatOne();
    if (!startMap || !endMap) {
        engine::log_error("Road level " + game_object()->name() + ": no start or end tile");
        return;
    }
    engine::GameObject* first = engine::instantiate(*startMap, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0));
    first->transform()->set_parent(transform(), true);
    // The start tile is created last but goes to the front, so that back() below is still the last
    // road tile, if there is one.
    loadmap.insert(loadmap.begin(), engine::Ref<Map>(first->get_component<Map>()));
    startMapPosition = first->transform()->position();
    startMapAngle = first->transform()->euler_angles();

    const Map* last = loadmap.back().get();
    // A last tile on cell (0, 3) with exit (1, 0) puts the end tile on cell (1, 3), at world (130,
    // 0, 390).
    nowVec += last ? last->outMapVec : engine::Vector2(0, 1);
    engine::GameObject* end = engine::instantiate(*endMap, Cell(nowVec), engine::Quaternion(1, 0, 0, 0));
    if (last) {
        const engine::Vector2 exit = last->outMapVec;
        float heading = 0;
        // The heading points the end tile's z axis back at the tile the road comes from: for exit
        // (1, 0), 270 degrees turns z towards -x.
        if (exit.x == 1) heading = 270;
        else if (exit.x == -1) heading = 90;
        else if (exit.y == 1) heading = 180;
        else if (exit.y == -1) heading = 0;
        end->transform()->set_euler_angles({0, heading, 0});
    }
    loadmap.emplace_back(end->get_component<Map>());
    end->transform()->set_parent(transform(), true);
    endMapPosition = end->transform()->position();
    endMapAngle = end->transform()->euler_angles();
    // 13 for each recorded road tile, without the start and end tiles: 10 tiles give 130.
    BestTime = 13.0f * static_cast<float>(mapsName.size());
}

void RoadMapCreator::CreatOne() {
    if (maps.empty()) return;
    const int a = engine::Engine::current().random().range(0, static_cast<int>(maps.size()));
    engine::GameObject* tile = maps[static_cast<std::size_t>(a)].get();
    const Map* kind = tile ? tile->get_component<Map>() : nullptr;
    if (!kind) return;
    // The pointers let the loop spend the working counters themselves. A tile with no class flag
    // costs nothing.
    const std::pair<bool, std::int32_t*> classes[] = {
        {kind->easy, &easyCountSave}, {kind->medium, &mediumCountSave}, {kind->hard, &hardCountSave}};
    for (auto [member, allowance] : classes) {
        if (!member) continue;
        if (*allowance <= 0) return;
        --*allowance;
    }
    // The first tile is entered along +y and so lands on cell (0, 1), next to the start tile on
    // (0, 0).
    engine::Vector2 entry(0, 1);
    if (nowIndex != 0 && !loadmap.empty() && loadmap.back()) entry = loadmap.back()->outMapVec;
    nowVec += entry;
    engine::GameObject* copy = engine::instantiate(*tile, Cell(nowVec), engine::Quaternion(1, 0, 0, 0));
    // CreatLevel finds templates by exact name, so the copy must carry the template's name when it
    // is recorded.
    copy->set_name(tile->name());
    Map* placed = copy->get_component<Map>();
    // Must come before the recording below, which reads the turned angles, and before the next
    // tile, which enters by the exit chosen here.
    placed->ChooseRotateRandom(entry);
    copy->transform()->set_parent(transform(), true);
    loadmap.emplace_back(placed);
    mapIndex.push_back(nowVec);
    mapsName.push_back(copy->name());
    mapsPosition.push_back(copy->transform()->position());
    mapsAnlge.push_back(copy->transform()->euler_angles());
    ++nowIndex;
}
