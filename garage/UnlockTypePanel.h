#pragma once
// The unlock-way panel: bound to one unlock item, it shows the ways that item
// can be unlocked (coins, a rewarded advert) and, when the player completes
// one, takes a unit of the item's stock and calls back whoever bound it.
//
// A success ends the offer: the panel takes no second payment until it is
// bound or shown again as available, so a double tap pays once. An advert
// reward is taken only for the panel's own pending request; a reward that
// arrives after the panel has been closed (hidden) still unlocks the item the
// player watched it for.
//
// It also holds the small static helpers the UI uses everywhere: switching an
// object on or off only when its state differs, and splitting items into a
// show list and a hide list.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/sdk/SDKComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/data/UnLockItemData.h"

namespace engine {
class Button;
class Sprite;
class Text;
}

class UnLockItemData;

class UnlockTypePanel : public SDKComponent {
    ENGINE_COMPONENT(UnlockTypePanel)
public:
    UnlockTypePanel();
    UnlockTypePanel(const UnlockTypePanel&) = default;

    // Item word of the unlock analytics events (none: no events).
    std::string analyticsKeyWord;
    // The item the panel offers (an empty row until one is bound).
    std::shared_ptr<UnLockItemData> unLockItem;
    // Run after every success.
    engine::Event<> successAdditionAction;
    std::function<void()> successCallback;
    // The ways' looks: shown while the item is available / cover while it is not,
    // and each way's button and its disabled look.
    engine::Ref<engine::GameObject> unlockTypesRoot;
    engine::Ref<engine::GameObject> unlockTypeMaskRoot;
    engine::Ref<engine::GameObject> coinUnlockRoot;
    engine::Ref<engine::GameObject> coinUnlockMaskRoot;
    engine::Ref<engine::GameObject> watchUnlockRoot;
    engine::Ref<engine::GameObject> watchUnlockMaskRoot;
    engine::Ref<engine::Text> coinPriceText;
    // The coins the coin way shows and charges; -1: the bound unlock item's own coin.
    // Binding another item goes back to the item's coin.
    std::int32_t coinPrice = -1;
    // Follow-up run last after every success, when one was given.
    bool checkCallbackAfterFirstPurchase = false;
    std::function<void()> successCallbackAfterFirstpurchase;
    std::function<void()> coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    std::function<void()> watchAdClickAdditionAction;
    std::function<void()> watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
    std::function<void()> goldClickAnalyticsAction, goldSuccessAnalyticsAction;

    static bool UnlockTypeAvailable(const std::string& key, const std::string& way);
    static bool CoinUnlockAvailable(const std::string& key) { return UnlockTypeAvailable(key, "Coin"); }
    static bool WatchUnlockAvailable(const std::string& key) { return UnlockTypeAvailable(key, "WatchAd"); }
    static bool OnlyUnlockTypeAvailable(const std::string& key, const std::string& way) { return key == way; }

    // Sets an object (or a component's object) active or inactive, touching it
    // only when its own state differs; nothing for a missing object.
    static void ToggleOjectActive(engine::GameObject* object, bool flag);
    static void ToggleOjectActive(engine::Component* component, bool flag);
    // The same for every entry, in order; missing entries are skipped.
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag);

    // Sets a button's interactable flag only when it differs; missing buttons are skipped.
    static void ToggleButtonInteractable(engine::Button* button, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag);
    // Removes the first occurrence of each item from the list.
    template <class T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const auto& item : items)
            if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    }
    static void InvokeAction(const std::function<void()>& action) {
        if (action) action();
    }
    // The sprite at a resource path (none when missing).
    static std::shared_ptr<engine::Sprite> GetIcon(const std::string& path);
    // A row's icon, or when it has none its unlock item's first-purchase icon.
    template <class T>
    static std::string GetIconPath(const T& row) {
        if (!row.icon().empty() || !row.unLockItem()) return row.icon();
        return row.unLockItem()->firstPurchaseIcon();
    }
    // A row's info, or when it has none its unlock item's.
    template <class T>
    static std::string GetInfo(const T& row) {
        if (!row.info().empty() || !row.unLockItem()) return row.info();
        return row.unLockItem()->info();
    }

    // A row's display name, or when it has none its unlock item's info.
    template <class T>
    static std::string GetShowName(const T& row) {
        if (!row.showName().empty() || !row.unLockItem()) return row.showName();
        return row.unLockItem()->info();
    }
    // A callback described for the log: " null Action" for none, else its
    // target ("<object> (<class>)", or " -> null target" without one), " --> ",
    // the method's name (the callable's own type when none is given) and " -- ".
    static std::string GetActionInfo(const std::function<void()>& action, const engine::Component* target = nullptr,
                                     const std::string& method = {});

    // Appends every item to the show list when the flag is set, else to the hide list.
    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
        auto& into = flag ? showList : hideList;
        into.insert(into.end(), items.begin(), items.end());
    }

    // Binds the item (a missing item keeps the current one) and the callback,
    // then shows the ways for the available flag.
    void SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> unlockSuccessCallback,
                       bool availableFlag = true, std::function<void()> callbackAfterFirstpurchase = {});
    // For a row with isunlock and unLockItem: its unlock item, available while the row is locked.
    template <class T>
    void SetUnlockData(const std::shared_ptr<T>& row, std::function<void()> unlockSuccessCallback,
                       std::function<void()> callbackAfterFirstpurchase = {}) {
        if (!row) return;
        SetUnlockType(row->unLockItem(), std::move(unlockSuccessCallback), !row->isunlock(),
                      std::move(callbackAfterFirstpurchase));
    }
    // Shows the ways of a given unlock-type key.
    void SetUnlockType(const std::string& key, bool availableFlag);
    // Shows the ways the bound item's unlock type allows (every way for an
    // empty type): the buttons while available, their disabled looks otherwise.
    void SetUnlockType(bool availableFlag = true);
    void SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback,
                                  std::function<void()> callbackAfterFirstpurchase = {});
    void SetAvailable(bool availableFlag) { SetUnlockType(availableFlag); }
    // With a keyword the coin and advert ways send the unlock events; without, none.
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void UpdateCoinPriceText();
    // The coins the coin way asks now (what the label shows and a purchase takes).
    int CoinPrice() const;
    // Asks this price instead of the item's coin (a negative price: the item's) and writes the label.
    void SetCoinPrice(int price);

    // The ways (bound to the panel's buttons).
    void UnLockByCashBuy();
    void UnLockByGoldBuy();
    void UnLockByWatchAd();
    // Sent back by the not-enough-coins dialog: opens the coin shop.
    void GoShop();
    void OnRewardAdCompleted() override;
    // Whether the panel takes a payment now.
    bool Available() const { return available_; }
    // The player unlocked the item through the panel: one unit of stock goes,
    // then the success callback and the additional success actions run.
    void UnlockSuccess();

private:
    void BuyWithCoins(const std::function<void()>& click, const std::function<void()>& success, bool offerShop);
    bool available_ = false;
    bool waitingForAdvert_ = false;
};
