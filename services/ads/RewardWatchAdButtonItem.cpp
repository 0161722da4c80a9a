#include "services/ads/RewardWatchAdButtonItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(RewardWatchAdButtonItem, SDKComponent, "RewardWatchAdButtonItem") {
    c.field("adStateFlag", &RewardWatchAdButtonItem::adStateFlag);
    c.field("preAdStateFalg", &RewardWatchAdButtonItem::preAdStateFalg);
    c.field("showNoVailableAdDialog", &RewardWatchAdButtonItem::showNoVailableAdDialog);
    c.method("OnClickWatchVideo", &RewardWatchAdButtonItem::OnClickWatchVideo);
}

void RewardWatchAdButtonItem::start() { SetAdState(); }

void RewardWatchAdButtonItem::update() {
    adStateFlag = SDKManager::Instance()->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButtonItem::SetAdState() {
    if (engine::Text* none = adStateNoAvailableText.get()) none->game_object()->set_active(!adStateFlag);
    if (engine::Text* available = adStateAvailableText.get()) available->game_object()->set_active(adStateFlag);
    if (engine::Image* image = adStateImage.get()) {
        image->set_sprite(adStateFlag ? availableSprite : noAvailableSprite);
        image->set_native_size();
    }
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButtonItem::OnClickWatchVideo() {
    if (SDKManager::Instance()->IsRewardAdReady()) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    if (showNoVailableAdDialog) InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void RewardWatchAdButtonItem::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(this);
}
