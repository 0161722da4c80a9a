/*
 * Holds one offer at a time: SetMoneyButton replaces the price and both callbacks of the previous
 * offer before it starts the show tween.
 */
#include "garage/NewUnlockItem.h"

#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/RewardWatchAdButton.h"
#include "ui/widget/UITween.h"

ENGINE_CLASS(NewUnlockItem, engine::Behaviour, "NewUnlockItem") {
    c.field("UIAnimationName", &NewUnlockItem::UIAnimationName);
    c.method("BuyItem", &NewUnlockItem::BuyItem);
    c.method("HideButton", &NewUnlockItem::HideButton);
}

void NewUnlockItem::SetMoneyButton(const std::string& price, std::function<void()> buy, std::function<void()> watched) {
    if (MoneyText) MoneyText->set_text(price);
    buyAction = std::move(buy);
    if (watchbutton) {
        // The tap only requests the advert through the SDK hub; the reward itself is left to
        // finishWatchAdAction. Without a hub the tap does nothing.
        watchbutton->availableActionButton = [](RewardWatchAdButton* button) {
            if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(button);
        };
        watchbutton->finishWatchAdAction = std::move(watched);
    }
    Orvane::Widget::UITween::SetTweenTarget(UIAnimationName);
}

void NewUnlockItem::BuyItem() {
    // An offer without a buy callback makes the button do nothing.
    if (buyAction) buyAction();
}

void NewUnlockItem::HideButton() { Orvane::Widget::UITween::SetTweenHide(UIAnimationName); }
