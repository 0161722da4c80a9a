/*
 * Runs the dialog that trades a watched advert for one life. The button's click action passes the
 * button to SDKManager, and its finish action leads to SuccessWatchADs, which pays the life and
 * closes the dialog. Meanwhile update redraws the countdown from PPAdder, and the mask over the
 * button follows CheckBuyState.
 */
#include "garage/PPAdderCanvas.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "garage/OilAdder.h"
#include "garage/PPAdder.h"
#include "services/ads/RewardWatchAdButton.h"

ENGINE_CLASS(PPAdderCanvas, SDKComponent, "PPAdderCanvas") {
    c.method("CheckBuyState", &PPAdderCanvas::CheckBuyState);
    c.method("SuccessWatchADs", &PPAdderCanvas::SuccessWatchADs);
    c.method("OnClose", &PPAdderCanvas::OnClose);
}

void PPAdderCanvas::start() {
    if (WatchReward) {
        // Both callbacks test this Ref before use, because the button may call back after the
        // dialog was closed.
        engine::Ref<PPAdderCanvas> self(this);
        WatchReward->finishWatchAdAction = [self] {
            if (self) self->SuccessWatchADs();
        };
        WatchReward->availableActionButton = [self](RewardWatchAdButton* button) {
            if (self) self->OnClickWatchVideo(button);
        };
    }
    // The mask is set once directly; later changes arrive through the notification of the same
    // name.
    CheckBuyState();
    engine::notifications().add_observer(this, "CheckBuyState");
}

void PPAdderCanvas::on_destroy() { engine::notifications().remove_observer(this); }

void PPAdderCanvas::CheckBuyState() {
    const bool covered = PPAdder::GetSington()->playerLife >= 10;
    if (watchADsMask && watchADsMask->active_self() != covered) watchADsMask->set_active(covered);
}

void PPAdderCanvas::update() {
    auto user = Main::Sington()->GetUserData();
    // Without a user row, or at the maximum, the countdown is given 0 instead of PPAdder's still
    // running wait time.
    const bool below = user && user->gamePP() < user->maxPP();
    OilAdder::SetTime(remainTime_OneLife.get(), below ? PPAdder::GetSington()->nowLifeWaitTime : 0.0f);
}

void PPAdderCanvas::OnClickWatchVideo(RewardWatchAdButton* button) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(button);
}

void PPAdderCanvas::SuccessWatchADs() {
    engine::AudioManager::play_sound("Buy");
    // AddPlayerLife respects the maximum, so at a full count the dialog closes without a change.
    PPAdder::GetSington()->AddPlayerLife(1);
    OnClose();
}

void PPAdderCanvas::OnClose() { engine::destroy(game_object()); }
