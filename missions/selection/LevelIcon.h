#pragma once
// One level's button in the level list: its number, lock, best stars and the
// reward items finishing it pays. Tapping an unlocked icon makes its level the
// current one and opens the level scene "ingame" through the loading scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "garage/ItemsLayout.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class LevelDataData;
class UnLockItemData;

// One reward slot of a level icon.
struct LevelRewardInfo {
    engine::Ref<engine::GameObject> rewardRoot;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> rewardText;
    engine::Color hasGotColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The item's icon and text; a reward already paid hides both (greyed).
    void SetValue(const std::string& spritePath, const std::string& textInfo, bool hasGot);
};

class LevelIcon : public engine::Behaviour {
    ENGINE_COMPONENT(LevelIcon)
public:
    LevelIcon() = default;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> nostarImg;
    engine::Ref<engine::Image> lockimage;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::GameObject> star;
    int level = 0;
    int starCount = 0;
    bool islock = false;
    engine::Ref<engine::GameObject> levelRewardRoot;
    std::vector<LevelRewardInfo> levelReward;
    // The reward icons' layouts, one per number of reward items.
    std::vector<ItemsLayout> itemLayout;
    std::shared_ptr<LevelDataData> data;
    bool isPipMode = false;

    void FreshData(std::shared_ptr<LevelDataData> row);
    // Refreshes the look from the row (re-read from the store first when asked).
    void FreshLevelState(bool resetData);
    void SetLock();
    void SetNoStar();
    void SetStars();
    void SetRewardState(bool isrefresh);
    // The items the level pays, an exhausted item replaced by the level's backup item.
    static std::vector<std::shared_ptr<UnLockItemData>> GetRewardList(const LevelDataData& row);
    void OnClick();

private:
    void ReloadData();
    void ShowLevelNumber();
};
