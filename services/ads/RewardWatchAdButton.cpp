/*
 * Runs a rewarded-video button: update follows the hub's readiness and changes the look when it
 * flips, a click runs the owner's actions for the ready or not-ready case, and a completed video
 * runs the finish actions. The video is not requested here, so an owner that sets no available
 * action gets no video from a click.
 */
#include "services/ads/RewardWatchAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(RewardWatchAdButton, SDKComponent, "RewardWatchAdButton") {
    c.field("adStateFlag", &RewardWatchAdButton::adStateFlag);
    c.field("preAdStateFalg", &RewardWatchAdButton::preAdStateFalg);
    c.field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog);
    c.field("setNativeSize", &RewardWatchAdButton::setNativeSize);
    c.method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo);
}

// Applies the stored flag without asking the hub, so with the default false the button first shows
// its no-advert look; update then corrects it.
void RewardWatchAdButton::start() { SetAdState(); }

void RewardWatchAdButton::update() {
    adStateFlag = SDKManager::Instance()->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

// Labels and image are each optional, and a missing one is skipped.
void RewardWatchAdButton::SetAdState() {
    if (engine::Text* none = adStateNoAvailableText.get()) none->game_object()->set_active(!adStateFlag);
    if (engine::Text* available = adStateAvailableText.get()) available->game_object()->set_active(adStateFlag);
    if (engine::Image* image = adStateImage.get()) {
        image->set_sprite(adStateFlag ? availableSprite : noAvailableSprite);
        // Done after the sprite is set, because the native size is taken from the sprite in place
        // at that moment.
        if (UsesNativeSize()) image->set_native_size();
    }
    // Remembers what is now shown, so update stays idle until readiness changes.
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::OnClickWatchVideo() {
    // Asks the hub again instead of using adStateFlag, which is only as fresh as the last update.
    if (SDKManager::Instance()->IsRewardAdReady()) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    if (showNoVailableAdDialog) InfoWindowsCtrl::AddInfo(game_object(), NoAdvertTip(), "", true, "");
}

const char* RewardWatchAdButton::NoAdvertTip() const { return InfoWindowsCtrl::checkinternet; }

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(this);
}
