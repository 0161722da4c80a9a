#pragma once
// The level list: one icon per level row of the game data, in key order, ten
// to a page at the places of the ten page anchors, page p shifted p pager
// page distances along x. It opens on the page of the player's current level;
// the page arrows step the pager within its pages. The notification
// "UnlockAllLevels" refreshes every icon from the store.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class LevelDataData;
class LevelIcon;
class LevelListMaker;
class SelectType1;

class LevelSelect : public engine::Behaviour {
    ENGINE_COMPONENT(LevelSelect)
public:
    LevelSelect() = default;

    static constexpr int kLevelsPerPage = 10;

    engine::Ref<LevelListMaker> maker;
    engine::Ref<SelectType1> pageSelect;
    std::vector<engine::Ref<engine::GameObject>> levelList;
    std::vector<engine::Ref<engine::GameObject>> anchorPosition;

    void start() override;
    void on_destroy() override;

    static std::vector<std::shared_ptr<LevelDataData>> ModeLevelList();
    void ResetPageNum();
    void PageStep(int step);
    void Back();
    void UnlockAllLevels();
};
