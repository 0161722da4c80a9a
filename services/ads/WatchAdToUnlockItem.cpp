#include "services/ads/WatchAdToUnlockItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "garage/UnlockTypePanel.h"
#include "ui/widget/UITween.h"

ENGINE_CLASS(WatchAdToUnlockItem, SDKComponent, "WatchAdToUnlockItem") {
    c.method("UnlockSuccess", &WatchAdToUnlockItem::UnlockSuccess);
}

engine::Ref<WatchAdToUnlockItem> WatchAdToUnlockItem::sington;

namespace {
engine::StaticReset reset_popup([] { WatchAdToUnlockItem::sington = nullptr; });

WatchAdToUnlockItem* find_popup() {
    if (!WatchAdToUnlockItem::sington)
        WatchAdToUnlockItem::sington = engine::Engine::current().find_object_of_type<WatchAdToUnlockItem>(true);
    return WatchAdToUnlockItem::sington.get();
}
} // namespace

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, const std::string& infoText,
                                  const std::shared_ptr<UnLockItemData>& unlockItem, std::function<void()> callback,
                                  int coinPrice) {
    WatchAdToUnlockItem* popup = find_popup();
    if (!popup) return;
    popup->game_object()->set_active(true);
    Orvane::Widget::UITween::SetTweenTarget(kTweenId);
    popup->transform()->set_local_scale({1, 1, 1});
    if (auto* rect = popup->game_object()->get_component<engine::RectTransform>()) rect->set_anchored_position({0, 0});
    if (popup->info) popup->info->set_text(infoText);
    popup->messTarget = target;
    popup->open_ = true;
    popup->SetUnlockType(unlockItem, std::move(callback), coinPrice);
}

void WatchAdToUnlockItem::CloseInfo() {
    WatchAdToUnlockItem* popup = sington.get();
    if (!popup || !popup->open_) return;
    popup->open_ = false;
    Orvane::Widget::UITween::HideTween(kTweenId, true);
}

bool WatchAdToUnlockItem::IsOpen() { return sington && sington->open_; }

void WatchAdToUnlockItem::SetUnlockType(const std::shared_ptr<UnLockItemData>& unlockItem,
                                        std::function<void()> callback, int coinPrice) {
    successCallback = std::move(callback);
    if (!unlockTypePanel) return;
    engine::Ref<WatchAdToUnlockItem> self(this);
    unlockTypePanel->SetUnlockType(unlockItem, [self] {
        if (self) self->UnlockSuccess();
    });
    if (coinPrice >= 0) unlockTypePanel->SetCoinPrice(coinPrice);
}

void WatchAdToUnlockItem::UnlockSuccess() {
    if (successCallback) {
        auto callback = successCallback;
        callback();
    }
    CloseInfo();
}

void WatchAdToUnlockItem::update() {
    if (!open_) return;
    SDKManager* hub = SDKManager::Instance();
    const bool ready = hub && hub->IsRewardAdReady();
    if (imgaAnimation && imgaAnimation->active_self() != ready) imgaAnimation->set_active(ready);
    if (noadText && noadText->active_self() == ready) noadText->set_active(!ready);
}
