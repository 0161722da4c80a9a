#pragma once
// The level list: one icon per level row of the game data, in key order, ten
// to a page at the places of the ten page anchors, page p shifted p pager
// page distances along x. It opens on the page of the player's current level;
// the page arrows step the pager within its pages. The notification
// "UnlockAllLevels" refreshes every icon from the store.
//
// The list shows the level rows of the chosen map (the user row's nowScene:
// "level<n>" for "scene1", "scene2level<n>" for the others); a map without
// rows of its own shows no icons. When it opens it pays, one level at a time,
// the reward items of finished levels not paid yet, each in the reward tip;
// a level's reward is marked paid before it is shown, so it is paid once.

#include <functional>
#include <memory>
#include <string>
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
class UnLockItemData;
class UnlockAllItems_Levels;

class LevelSelect : public engine::Behaviour {
    ENGINE_COMPONENT(LevelSelect)
public:
    LevelSelect() = default;

    static constexpr int kLevelsPerPage = 10;

    engine::Ref<LevelListMaker> maker;
    engine::Ref<SelectType1> pageSelect;
    std::vector<engine::Ref<engine::GameObject>> levelList;
    engine::Ref<UnlockAllItems_Levels> unlockAllLevels;
    std::vector<engine::Ref<engine::GameObject>> anchorPosition;
    std::vector<std::shared_ptr<LevelDataData>> levelData;
    engine::Ref<LevelIcon> rewardLevelIcon;

    void start() override;
    void on_destroy() override;

    // The level rows of the chosen map, in key order.
    static std::vector<std::shared_ptr<LevelDataData>> ModeLevelList();
    static std::vector<std::string> ModeLevelKeys();
    void ResetPageNum();
    void PageStep(int step);
    void Back();
    void UnlockAllLevels();

    // The pending-reward chain.
    void GetLevelReward();
    std::shared_ptr<LevelDataData> GetLevelRewardData();
    void OnReward(const std::shared_ptr<LevelDataData>& row, std::function<void()> backAction);
    // Shows the item's reward tip and pays the item.
    void OnRewardAnimation(const std::shared_ptr<UnLockItemData>& item, std::function<void()> backAction);
    // Shows the item's reward tip only (the level's items are paid when its reward starts).
    void ShowReward(const std::shared_ptr<UnLockItemData>& item, std::function<void()> backAction);
    // Pushes an empty reward tip.
    void PlayAni();
};
