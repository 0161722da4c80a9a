/*
 * Shows one shared popup that offers an item for a purchase or a rewarded video. One AddInfo hands
 * the item and a callback to unlockTypePanel, whose success ends in UnlockSuccess; the other
 * stores two function names that OnBuy and OnRewardAdCompleted send to the target as messages.
 * Both set open_, which lets update refresh the advert looks until the popup closes.
 */
#include "services/ads/WatchAdToUnlockItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "engine/ui/Image.h"
#include "garage/UnlockTypePanel.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/widget/UITween.h"

ENGINE_CLASS(WatchAdToUnlockItem, SDKComponent, "WatchAdToUnlockItem") {
    c.method("UnlockSuccess", &WatchAdToUnlockItem::UnlockSuccess);
    c.field("buyFunction", &WatchAdToUnlockItem::buyFunction);
    c.field("watchadFunction", &WatchAdToUnlockItem::watchadFunction);
    c.method("OnBuy", &WatchAdToUnlockItem::OnBuy);
    c.method("OnWatchAd", &WatchAdToUnlockItem::OnWatchAd);
    c.method("OnRewardAdCompleted", &WatchAdToUnlockItem::OnRewardAdCompleted);
    c.method("Close", &WatchAdToUnlockItem::Close);
}

engine::Ref<WatchAdToUnlockItem> WatchAdToUnlockItem::sington;

namespace {
// Empties the static reference on a reset, so that find_popup searches again instead of relying on
// the earlier popup.
engine::StaticReset reset_popup([] { WatchAdToUnlockItem::sington = nullptr; });

WatchAdToUnlockItem* find_popup() {
    // The search runs only while no popup is remembered; its result is kept for later calls.
    if (!WatchAdToUnlockItem::sington)
        WatchAdToUnlockItem::sington = engine::Engine::current().find_object_of_type<WatchAdToUnlockItem>(true);
    return WatchAdToUnlockItem::sington.get();
}
} // namespace

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, const std::string& infoText,
                                  const std::shared_ptr<UnLockItemData>& unlockItem, std::function<void()> callback,
                                  int coinPrice) {
    WatchAdToUnlockItem* popup = find_popup();
    // Without a popup the request is dropped, and the callback is never called.
    if (!popup) return;
    popup->game_object()->set_active(true);
    Orvane::Widget::UITween::SetTweenTarget(kTweenId);
    popup->transform()->set_local_scale({1, 1, 1});
    if (auto* rect = popup->game_object()->get_component<engine::RectTransform>()) rect->set_anchored_position({0, 0});
    if (popup->info) popup->info->set_text(infoText);
    popup->messTarget = target;
    // Set before the panel is filled, so the popup already counts as open if SetUnlockType leads
    // to UnlockSuccess at once; CloseInfo ignores a popup that is not open.
    popup->open_ = true;
    popup->SetUnlockType(unlockItem, std::move(callback), coinPrice);
}

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& itemText,
                                  const std::string& buyFunction, const std::string& watchadFunction) {
    WatchAdToUnlockItem* popup = find_popup();
    if (!popup) return;
    popup->game_object()->set_active(true);
    Orvane::Widget::UITween::ShowTween(kTweenId, true);
    popup->transform()->set_local_scale({1, 1, 1});
    if (auto* rect = popup->game_object()->get_component<engine::RectTransform>()) rect->set_anchored_position({0, 0});
    if (popup->info) popup->info->set_text(infoText);
    if (popup->itembuyText) popup->itembuyText->set_text(itemText);
    popup->messTarget = target;
    popup->buyFunction = buyFunction;
    popup->watchadFunction = watchadFunction;
    popup->open_ = true;
}

void WatchAdToUnlockItem::OnBuy() {
    // The message goes out before the popup closes. With no target or an empty name nothing is
    // sent, but the popup still closes.
    if (messTarget && !buyFunction.empty()) messTarget->send_message(buyFunction);
    Close();
}

void WatchAdToUnlockItem::OnWatchAd() {
    // An empty name means there is nobody to tell about the reward, so no video is requested.
    if (watchadFunction.empty()) return;
    SDKManager* hub = SDKManager::Instance();
    // The popup stays open during the video; OnRewardAdCompleted closes it after sending the
    // message.
    if (hub && hub->IsRewardAdReady()) hub->WatchRewardAd(this);
    else InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void WatchAdToUnlockItem::OnRewardAdCompleted() {
    if (messTarget && !watchadFunction.empty()) messTarget->send_message(watchadFunction);
    Close();
}

void WatchAdToUnlockItem::Close() {
    open_ = false;
    Orvane::Widget::UITween::HideTween(kTweenId, true);
}

void WatchAdToUnlockItem::CloseInfo() {
    // Reads sington directly, so closing never starts a search for a popup. The open_ test makes a
    // repeated call harmless to the tween.
    WatchAdToUnlockItem* popup = sington.get();
    if (!popup || !popup->open_) return;
    popup->open_ = false;
    Orvane::Widget::UITween::HideTween(kTweenId, true);
}

bool WatchAdToUnlockItem::IsOpen() { return sington && sington->open_; }

void WatchAdToUnlockItem::SetUnlockType(const std::shared_ptr<UnLockItemData>& unlockItem,
                                        std::function<void()> callback, int coinPrice) {
    // Stored ahead of the panel test, so UnlockSuccess can run it even when no panel is set.
    successCallback = std::move(callback);
    if (!unlockTypePanel) return;
    engine::Ref<WatchAdToUnlockItem> self(this);
    // The panel may keep this function longer than the popup exists, so it holds a Ref and tests
    // it before use.
    unlockTypePanel->SetUnlockType(unlockItem, [self] {
        if (self) self->UnlockSuccess();
    });
    // A negative price leaves the panel's price as SetUnlockType set it; 0 is passed on as a real
    // price.
    if (coinPrice >= 0) unlockTypePanel->SetCoinPrice(coinPrice);
}

void WatchAdToUnlockItem::UnlockSuccess() {
    if (successCallback) {
        // Runs a copy because the callback may call AddInfo, which replaces successCallback; the
        // running function must not be destroyed under itself.
        auto callback = successCallback;
        callback();
    }
    CloseInfo();
}

void WatchAdToUnlockItem::update() {
    if (!open_) return;
    SDKManager* hub = SDKManager::Instance();
    const bool ready = hub && hub->IsRewardAdReady();
    // Each object is switched only when its state differs from the readiness, so frames without a
    // change set nothing.
    if (imgaAnimation && imgaAnimation->active_self() != ready) imgaAnimation->set_active(ready);
    if (noadText && noadText->active_self() == ready) noadText->set_active(!ready);
    if (engine::Image* image = buttonimage.get()) {
        const auto& look = ready ? havead : noad;
        // If the sprite for this state is not set, the button keeps its present one.
        if (look && image->sprite() != look) image->set_sprite(look);
    }
}
