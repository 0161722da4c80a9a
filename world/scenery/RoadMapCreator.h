#pragma once
// A road level laid out from square tiles on a grid of 130 units (cell (x, y)
// at world (130x, 0, 130y)). At play time it replays its recorded layout (tile
// names, positions and angles, then the start and end tiles) and hands the
// level's weather number to the scene's weather chooser. CrearWorld generates
// a new random chain from the easy, medium and hard allowances and records it
// (an authoring operation).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Map;

class RoadMapCreator : public engine::Behaviour {
    ENGINE_COMPONENT(RoadMapCreator)
public:
    static constexpr float kCell = 130.0f;
    static constexpr int kTries = 1000;

    RoadMapCreator() = default;

    bool autoCreat = true;
    std::vector<engine::Ref<engine::GameObject>> maps;  // tile templates
    std::int32_t easyCount = 0, mediumCount = 0, hardCount = 0;
    std::int32_t easyCountSave = 0, mediumCountSave = 0, hardCountSave = 0;
    engine::Ref<engine::GameObject> startMap, endMap;
    std::vector<engine::Vector2> mapIndex;
    std::vector<engine::Ref<Map>> loadmap;
    std::int32_t nowIndex = 0;
    engine::Vector2 nowVec{0, 0};
    std::int32_t roadNumber = 10;
    std::vector<std::string> mapsName;
    std::vector<engine::Vector3> mapsPosition;
    std::vector<engine::Vector3> mapsAnlge;
    engine::Vector3 startMapPosition{0, 0, 0}, startMapAngle{0, 0, 0};
    engine::Vector3 endMapPosition{0, 0, 0}, endMapAngle{0, 0, 0};
    float BestTime = 0;
    std::int32_t weather = 0;

    void start() override;
    // Replays the recorded layout under the builder.
    void CreatLevel();
    void LoadLevel() { CreatLevel(); }
    void SaveLevel() {}
    void Clear();
    void CrearWorld();
    void CreatOne();

private:
    engine::GameObject* Place(const engine::GameObject& tile, const engine::Vector3& position,
                              const engine::Vector3& angles);
};
