#pragma once
// The modal information dialog: a notice with OK, a yes/no question, an unlock
// question answered through unlock-way panels, or a watch-advert form. At most
// one is open. It answers by sending the chosen method name (no argument, a
// receiver required) to the caller's object and then closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
class UnLockItemData;
class UnlockTypePanel;

class InfoWindowsCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(InfoWindowsCtrl)
public:
    // Objects shown when the message holds all the key words.
    struct SpecialTypePanel {
        bool hideComanageMessageText = false;
        std::vector<std::string> keyWords;
        std::vector<engine::Ref<engine::GameObject>> items;
        std::vector<engine::Ref<engine::GameObject>> hideItems;
        // Every key word occurs in the message, letter case ignored; never with no key words.
        bool CheckMatchKeyWords(const std::string& message) const;
    };

    static constexpr const char* notenoughMoney = "Not enough cash!\nDo you want to buy some?";
    static constexpr const char* notEnoughGold = "Not enough diamond!\nDo you want to buy some?";
    static constexpr const char* notEnoughToken = "Not enough Keys!\nDo you want to buy some?";
    static constexpr const char* checkinternet = "Please check your internet connection";
    static constexpr const char* notAdCheckinternet = "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.";
    static constexpr const char* vehicleUnlockTip = "Unlock this vehicle?";
    static constexpr const char* paintCustomExit = "Give up customizing your vehicle?";
    static constexpr const char* wheelCustomExit = "Give up customizing your vehicle?";

    // The dialog open now (none once destroyed).
    static engine::Ref<InfoWindowsCtrl> sington;

    std::vector<SpecialTypePanel> specialInfoTypes;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::GameObject> messTarget;
    std::string messFunction;
    std::string messSuccessFunction;
    std::string noFunction;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;
    engine::Ref<engine::GameObject> close;
    std::vector<engine::Ref<UnlockTypePanel>> unlockTypePanels;

    // Each returns the new dialog (none when the template is missing).
    static InfoWindowsCtrl* AddInfo(engine::GameObject* target, const std::string& message,
                                    const std::string& function = "", bool isTip = false,
                                    const std::string& noFunction = "");
    static InfoWindowsCtrl* AddUnlockInfo(engine::GameObject* target, const std::string& message,
                                          const std::string& function, const std::string& noFunction,
                                          const std::string& successFunction,
                                          const std::shared_ptr<UnLockItemData>& unlockItem);
    static InfoWindowsCtrl* AddWactchInfo(engine::GameObject* target, const std::string& message,
                                          const std::string& successFunction);
    // Closes the open dialog without sending anything.
    static void ClearInfo();

    void OnYes();
    void OnNo();
    void SuccessUnlock();
    void DestroyInfo();
    void SendTargetMesshage(const std::string& name);
    void SetUnlockType(const std::shared_ptr<UnLockItemData>& unlockItem);
    void SetWatchType();
    void CheckSpecialInfoType(const std::string& message);

private:
    static InfoWindowsCtrl* Open(engine::GameObject* target, const std::string& message);
    void ShowButtons(bool showOk, bool showYesNo);
    bool answered_ = false;
};
