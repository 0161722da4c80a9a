#pragma once
// A square road tile of a road level: its difficulty classes and, through the
// shared exit tables of straight and corner tiles (the resources
// "RoadMapData/0Road" and "RoadMapData/90Road"), how it may be turned for an
// entry direction and where the road then leaves it. 0.1 s after it is
// made it merges its static geometry by material (BatchObj), so a road of
// tiles costs a few draw calls a tile; list then holds the renderers that draw.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "world/scenery/MapData.h"

class Map : public engine::Behaviour {
    ENGINE_COMPONENT(Map)
public:
    static constexpr const char* kStraightTable = "RoadMapData/0Road";
    static constexpr const char* kCornerTable = "RoadMapData/90Road";

    Map() = default;

    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<engine::Ref<engine::Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    engine::Vector2 outMapVec{0, 1};

    void awake() override;
    // Takes the exit table and turns the tile at random among the exits of
    // that entry direction; without a row for it the tile stays unturned.
    void ChooseRotateRandom(engine::Vector2 entry);
    void SetVisibal();
    void SetDisVisibal();
    // Merges the tile's meshes for batching (by name, 0.1 s after creation).
    void BatchObj();
};
