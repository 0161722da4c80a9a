#pragma once
// A paged grid of copies of one template object: the level list, the vehicle
// list and the map list are made with it. Copies go under the template's
// parent, named after the template with "_" and their index; then the
// template and the page background are destroyed. Copies are laid out page by
// page (tileX columns, tileY rows a page), pages following each other along x
// (or along y with useYDir), starting from the template's anchored position.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class LevelListMaker : public engine::Behaviour {
    ENGINE_COMPONENT(LevelListMaker)
public:
    LevelListMaker() = default;

    // The most copies one list may hold.
    static constexpr int kMaxItems = 1000000;

    engine::Ref<engine::GameObject> copyLevel;
    engine::Ref<engine::GameObject> pagebg;
    int tileX = 5;
    int tileY = 2;
    float tileXDistance = 10.0f;
    float tileYDistance = 10.0f;
    float pageDistance = 1280.0f;
    int makeNumber = 30;
    engine::Vector2 positionOffset{0, 0};
    bool useYDir = false;
    bool autoMaker = false;
    bool freashPosition = false;
    std::vector<engine::Ref<engine::GameObject>> list;

    void awake() override;
    void update() override;

    // Makes `number` copies (at least one) and lays them out.
    std::vector<engine::Ref<engine::GameObject>> MakeList(int number);
    int GetPageCountPer() const { return tileX * tileY; }
    // The page (from 0) of a level number (from 1).
    int GetLevelPage(int nowlevel) const;
    void FreashPosition();
};
