#pragma once
// One prize of the lottery as the player sees it (icon, name, info text,
// chosen look, available or used-up marks) and its record, ViewData: the
// lottery row's weight, place in the forced order and the unlock item it pays.
// The screen keeps one list of records for its lifetime, so a prize found
// used up keeps weight 0 until the screen is built anew.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}
class ImageSpriteSizeSetter;
class LotteryData;
class UnLockItemData;

class LotteryBaseElement : public engine::Behaviour {
    ENGINE_COMPONENT(LotteryBaseElement)
public:
    struct ViewData {
        std::string key;
        std::string info;
        std::shared_ptr<engine::Sprite> iconSprite;
        float probability = 0;
        int repeatbility = 0;
        std::string backupUnlockItemKey;
        std::shared_ptr<UnLockItemData> unLockItem;

        // Copies the lottery row of the given row's key.
        void SetViewData(const LotteryData& row);
        // Switches to the fallback item; false when it is in use already or names no item.
        bool CheckUseBackupUnlockItem();
        std::string ToString() const;

        static void CheckDatas(std::vector<std::shared_ptr<ViewData>>& list,
                               const std::vector<std::shared_ptr<LotteryData>>& rows);
        static std::shared_ptr<ViewData> CheckAndGetTargetData(std::vector<std::shared_ptr<ViewData>>& list,
                                                               const LotteryData& row);
        static std::shared_ptr<ViewData> GetTargetData(const std::vector<std::shared_ptr<ViewData>>& list,
                                                       const std::string& key);
    };

    std::shared_ptr<ViewData> data = std::make_shared<ViewData>();
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<ImageSpriteSizeSetter> iconImage;
    std::vector<engine::Ref<engine::GameObject>> selectFlagItems;
    std::vector<engine::Ref<engine::GameObject>> availableFlags;
    std::vector<engine::Ref<engine::GameObject>> noAvailableFlags;
    bool isAvailable = true;
    engine::Ref<engine::Image> itemBg;
    std::shared_ptr<engine::Sprite> choosedSprite;
    std::shared_ptr<engine::Sprite> unChooseSprite;
    // The chosen look is shown.
    bool choosed = false;

    void SetData(const std::shared_ptr<ViewData>& record);
    void FreshItem();
    void SetAvailable(bool flag);
    void SetChoose(bool flag);
    void ToggleSelectFlag(bool flag);

    // Reuses or copies (from the template) one view per record under the parent.
    static void CreateViews(std::vector<engine::Ref<LotteryBaseElement>>& elements, engine::Transform* parent,
                            LotteryBaseElement* itemTemplate, const std::vector<std::shared_ptr<ViewData>>& records);
    static void FreshViews(const std::vector<engine::Ref<LotteryBaseElement>>& elements,
                           const std::vector<std::shared_ptr<ViewData>>& records, int dataOffset);
    static void ToggleSelect(const std::vector<engine::Ref<LotteryBaseElement>>& elements, bool flag,
                             int specialSelectIndex);
};
