/*
 * Offers an item by coins, by gold or by a rewarded advert, and reports the unlock once.
 * SetUnlockType binds the item and callbacks, shows the ways its key allows and sets available_,
 * which every buying path checks. Coins and gold go through BuyWithCoins; an advert sets
 * waitingForAdvert_ and ends in OnRewardAdCompleted. These paths meet in UnlockSuccess, which
 * closes the offer before it runs the callbacks, so the panel must be bound again for another
 * unlock.
 */
#include "garage/UnlockTypePanel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "frame/sdk/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(UnlockTypePanel, SDKComponent, "UnlockTypePanel") {
    c.field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord);
    c.field("coinPrice", &UnlockTypePanel::coinPrice);
    c.method("UnlockSuccess", &UnlockTypePanel::UnlockSuccess);
    c.method("UnLockByCashBuy", &UnlockTypePanel::UnLockByCashBuy);
    c.method("UnLockByGoldBuy", &UnlockTypePanel::UnLockByGoldBuy);
    c.method("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd);
    c.method("GoShop", &UnlockTypePanel::GoShop);
    c.method("OnRewardAdCompleted", &UnlockTypePanel::OnRewardAdCompleted);
}

namespace {
// Runs a click action; an error is logged and the way goes on. Answers whether it ran cleanly.
bool run_click_action(const std::function<void()>& action, engine::Object* context) {
    // No action counts as a clean run, so an action that depends on this answer still follows.
    if (!action) return true;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        engine::log_error(std::string("Invoke Click Action Error:") + e.what(), context);
        return false;
    }
}
} // namespace

UnlockTypePanel::UnlockTypePanel() : unLockItem(std::make_shared<UnLockItemData>()) {}

bool UnlockTypePanel::UnlockTypeAvailable(const std::string& key, const std::string& way) {
    // An empty key allows every way. Otherwise the way need only occur somewhere in the key, so a
    // way whose name is part of another's would match that one too.
    return key.empty() || key.find(way) != std::string::npos;
}

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* object, bool flag) {
    if (object && object->alive() && object->active_self() != flag) object->set_active(flag);
}

void UnlockTypePanel::ToggleOjectActive(engine::Component* component, bool flag) {
    if (component && component->alive()) ToggleOjectActive(component->game_object(), flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag) {
    // Loops over a copy, because switching an object can run its components' code, which might
    // change the list.
    for (const auto& o : std::vector<engine::Ref<engine::GameObject>>(objects)) ToggleOjectActive(o.get(), flag);
}

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* button, bool flag) {
    if (button && button->alive() && button->interactable() != flag) button->set_interactable(flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag) {
    for (const auto& b : buttons) ToggleButtonInteractable(b.get(), flag);
}

std::shared_ptr<engine::Sprite> UnlockTypePanel::GetIcon(const std::string& path) {
    return engine::Engine::current().resources().load<engine::Sprite>(path);
}

void UnlockTypePanel::SetUnlockType(const std::shared_ptr<UnLockItemData>& item,
                                    std::function<void()> unlockSuccessCallback, bool availableFlag,
                                    std::function<void()> callbackAfterFirstpurchase) {
    // A new item drops any fixed price, so its own coin() counts again. A null item keeps the
    // present item and price and only rebinds the callbacks.
    if (item) {
        unLockItem = item;
        coinPrice = -1;
    }
    SetUnlockSuccessCallback(std::move(unlockSuccessCallback), std::move(callbackAfterFirstpurchase));
    SetUnlockType(availableFlag);
}

void UnlockTypePanel::SetUnlockType(bool availableFlag) {
    std::string key;
    // An item without a type leaves the key empty, which UnlockTypeAvailable reads as every way
    // allowed.
    if (unLockItem && unLockItem->unlockType()) key = unLockItem->unlockType()->Key();
    SetUnlockType(key, availableFlag);
}

void UnlockTypePanel::SetUnlockType(const std::string& key, bool availableFlag) {
    available_ = availableFlag;
    ToggleOjectActive(unlockTypesRoot.get(), availableFlag);
    ToggleOjectActive(unlockTypeMaskRoot.get(), !availableFlag);
    const bool coin = CoinUnlockAvailable(key);
    if (coin) UpdateCoinPriceText();
    // An allowed way shows either its root or its mask, depending on availableFlag; a way the key
    // rules out shows neither.
    ToggleOjectActive(coinUnlockRoot.get(), availableFlag && coin);
    ToggleOjectActive(coinUnlockMaskRoot.get(), coin && !availableFlag);
    const bool advert = WatchUnlockAvailable(key);
    ToggleOjectActive(watchUnlockRoot.get(), availableFlag && advert);
    ToggleOjectActive(watchUnlockMaskRoot.get(), advert && !availableFlag);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (coinPriceText && (unLockItem || coinPrice >= 0)) coinPriceText->set_text(std::to_string(CoinPrice()));
}

int UnlockTypePanel::CoinPrice() const {
    // A fixed price wins over the item's, and 0 is a real price; only a negative value means none
    // is set.
    if (coinPrice >= 0) return coinPrice;
    return unLockItem ? unLockItem->coin() : 0;
}

void UnlockTypePanel::SetCoinPrice(int price) {
    // Every negative price becomes -1: after SetCoinPrice(-5) the item's coin() applies.
    coinPrice = price < 0 ? -1 : price;
    UpdateCoinPriceText();
}

void UnlockTypePanel::SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback,
                                               std::function<void()> callbackAfterFirstpurchase) {
    successCallback = std::move(unlockSuccessCallback);
    // Both callbacks are replaced on each binding, so leaving out the second one also removes an
    // earlier one.
    checkCallbackAfterFirstPurchase = static_cast<bool>(callbackAfterFirstpurchase);
    successCallbackAfterFirstpurchase = std::move(callbackAfterFirstpurchase);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    // The keyword covers only coins and adverts, so gold actions set earlier are dropped.
    goldClickAnalyticsAction = goldSuccessAnalyticsAction = nullptr;
    if (keyword.empty()) {
        coinClickAnalyticsAction = coinSuccessAnalyticsAction = nullptr;
        watchAdClickAnalyticsAction = watchAdSuccessAnalyticsAction = nullptr;
        return;
    }
    // Each action keeps its own copy of the keyword, so a later change of analyticsKeyWord does
    // not alter it.
    coinClickAnalyticsAction = [keyword] { AnalyticsEvent::LogUnlockItemClickEvent(keyword, "", AnalyticsEvent::_byCoins); };
    coinSuccessAnalyticsAction = [keyword] { AnalyticsEvent::LogUnlockItemSuccessEvent(keyword, "", AnalyticsEvent::_byCoins); };
    watchAdClickAnalyticsAction = [keyword] { AnalyticsEvent::LogUnlockItemClickEvent(keyword, "", AnalyticsEvent::_byWatchAd); };
    watchAdSuccessAnalyticsAction = [keyword] {
        AnalyticsEvent::LogUnlockItemSuccessEvent(keyword, "", AnalyticsEvent::_byWatchAd);
    };
}

void UnlockTypePanel::BuyWithCoins(const std::function<void()>& click, const std::function<void()>& success,
                                   bool offerShop) {
    // Runs before the checks, so a tap is reported even when nothing is offered or the money falls
    // short.
    run_click_action(click, this);
    if (!available_) {
        engine::log_info("Unlock ignored: nothing is offered now", this);
        return;
    }
    const int price = CoinPrice();
    if (Main::CheckEnoughtMoney(price)) {
        // The price and what it buys are saved as one.
        engine::Prefs::Transaction purchase(engine::prefs());
        // The transaction lasts to the end of this branch. UnlockSuccess has to stay inside it, or
        // the price could be saved without the item.
        Main::PayMoeny(price, true);
        if (success) success();
        UnlockSuccess();
    } else if (offerShop) {
        // Only the coin path offers the shop; a gold purchase without enough money ends silently.
        // "GoShop" matches the method name registered above, so rename both together.
        InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notenoughMoney, "GoShop", false, "");
    }
}

void UnlockTypePanel::UnLockByCashBuy() { BuyWithCoins(coinClickAnalyticsAction, coinSuccessAnalyticsAction, true); }

void UnlockTypePanel::UnLockByGoldBuy() { BuyWithCoins(goldClickAnalyticsAction, goldSuccessAnalyticsAction, false); }

void UnlockTypePanel::UnLockByWatchAd() {
    // The additional action is skipped when the first one fails, but the advert is still tried.
    if (run_click_action(watchAdClickAnalyticsAction, this)) run_click_action(watchAdClickAdditionAction, this);
    if (!available_) {
        engine::log_info("Unlock ignored: nothing is offered now", this);
        return;
    }
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->IsRewardAdReady()) {
        // Set before the advert starts, because OnRewardAdCompleted refuses a reward while this is
        // false, even one that arrives during the call.
        waitingForAdvert_ = true;
        hub->WatchRewardAd(this);
    } else {
        InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
    }
}

void UnlockTypePanel::OnRewardAdCompleted() {
    // A reward can arrive after the item was bought with coins; UnlockSuccess has then cleared
    // both flags, and nothing is unlocked twice.
    if (!waitingForAdvert_ || !available_) {
        engine::log_info("Advert reward without a pending unlock: nothing unlocked", this);
        return;
    }
    waitingForAdvert_ = false;
    if (watchAdSuccessAnalyticsAction) watchAdSuccessAnalyticsAction();
    UnlockSuccess();
}

void UnlockTypePanel::GoShop() {
    using Orvane::Widget::WidgetName;
    if (auto* manager = Orvane::Widget::WidgetManager::Instance())
        manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle);
}

void UnlockTypePanel::UnlockSuccess() {
    // One success per offer: the caller binds the panel again for the next one.
    available_ = false;
    // Both flags are cleared before the callbacks run, so a callback may bind the next offer
    // without having it closed again below.
    waitingForAdvert_ = false;
    // The stock taken and the item given are saved as one (with the price, when coins paid).
    engine::Prefs::Transaction unlock(engine::prefs());
    if (unLockItem && !unLockItem->Key().empty()) Main::SellUnlockItems(unLockItem);
    if (successCallback) {
        // Runs a copy, because the callback may bind the panel again and so replace
        // successCallback while it is still running.
        auto callback = successCallback;
        callback();
    } else {
        engine::log_error("Success Callback is null", this);
    }
    try {
        // An error here is logged and goes no further, so the first-purchase callback below still
        // gets its turn.
        successAdditionAction.invoke();
    } catch (const std::exception& e) {
        engine::log_exception(e.what(), this);
    }
    if (checkCallbackAfterFirstPurchase && successCallbackAfterFirstpurchase) {
        auto follow = successCallbackAfterFirstpurchase;
        follow();
    }
}

// Builds a log line from the target's name and class and the method, such as "Shop (ShopW) -->
// OnShopShow -- ". Without a method name, the callable's type name stands in.
std::string UnlockTypePanel::GetActionInfo(const std::function<void()>& action, const engine::Component* target,
                                           const std::string& method) {
    if (!action) return " null Action";
    std::string info = target ? target->name() + " (" + target->class_info().name() + ")" : " -> null target";
    std::string name = method;
    if (name.empty()) {
        int status = 0;
        // The demangled name is allocated with malloc, hence the free() below, which accepts null.
        // If demangling fails, the raw type name is used.
        char* demangled = abi::__cxa_demangle(action.target_type().name(), nullptr, nullptr, &status);
        name = status == 0 && demangled ? demangled : action.target_type().name();
        std::free(demangled);
    }
    return info + " --> " + name + " -- ";
}
