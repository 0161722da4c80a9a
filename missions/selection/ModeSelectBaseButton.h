#pragma once
// One mode button of the mode selection panel: the mode's name, its lock
// state and the unlock offer (an unlock-way panel with the mode's price),
// the looks shown while it is chosen or not, and the play action of its mode.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class UnlockTypePanel;
class UnLockItemData;

class ModeSelectBaseButton : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelectBaseButton)
public:
    std::string modeName;
    std::vector<engine::Ref<engine::Text>> modeNameTexts;
    bool autoEnterModeAfterUnlock = false;
    engine::Ref<engine::Text> unlockStateDescribleText;
    std::string lockDescribleFormat = "Unlock {0} Now?";
    std::string hasUnLockDescribleFormat = "{0} Unlocked";
    engine::Ref<UnlockTypePanel> unLockType;
    std::shared_ptr<UnLockItemData> unLockItemPrice;
    std::vector<engine::Ref<engine::GameObject>> lockStateItems, hasUnLockStateItems, selectFlags, unSelectFlags;

    virtual bool isUnlock() { return false; }
    virtual void set_isUnlock(bool) {}
    virtual bool IsCurrentMode() { return false; }
    virtual void PlayMode();
    virtual void SaveChangeMode();

    void start() override { FreshModeNameText(); }
    void FreshModeNameText();
    void FreshModeInfo();
    void FreshSelectState(bool chosen);
    void UnlockSuccess();
    static void LoadGameScene(const std::string& sceneName);
};
