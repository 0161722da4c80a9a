#pragma once
// The pair of unlock buttons of an older item row: the price with a coin
// button, and a rewarded-advert button; both appear with the tween "ItemUnlock".

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class RewardWatchAdButton;

class NewUnlockItem : public engine::Behaviour {
    ENGINE_COMPONENT(NewUnlockItem)
public:
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<RewardWatchAdButton> watchbutton;
    std::function<void()> buyAction;
    std::string UIAnimationName = "ItemUnlock";

    void SetMoneyButton(const std::string& price, std::function<void()> buy, std::function<void()> watched);
    void BuyItem();
    void HideButton();
};
