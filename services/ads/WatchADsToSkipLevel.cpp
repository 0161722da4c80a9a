/*
 * Connects a RewardWatchAdButton to the level skip by filling its two actions at start. The click
 * action sets waitingForReward_ and requests the video; the finish action clears it and uses
 * SkipLevelButton's static helpers.
 */
#include "services/ads/WatchADsToSkipLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/scenes/Loading.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/SkipLevelButton.h"

ENGINE_CLASS(WatchADsToSkipLevel, engine::Behaviour, "WatchADsToSkipLevel") {
    c.method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);
}

void WatchADsToSkipLevel::start() {
    RewardWatchAdButton* button = watchADToSkipLevel.get();
    if (!button) return;
    engine::Ref<WatchADsToSkipLevel> self(this);
    button->finishWatchAdAction = [self] {
        if (WatchADsToSkipLevel* s = self.get()) s->SuccessSkipLevel();
    };
    button->availableActionButton = [self](RewardWatchAdButton* target) {
        if (WatchADsToSkipLevel* s = self.get()) s->OnClickWatchVideo(target);
    };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) {
    waitingForReward_ = true;
    // The button is passed as the receiver because this class is no SDKComponent; the result comes
    // back through finishWatchAdAction.
    SDKManager::Instance()->WatchRewardAd(target);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    if (!waitingForReward_) {
        engine::log_warning("Skip level: a video completion without a click is ignored", this);
        return;
    }
    waitingForReward_ = false;
    if (SkipLevelButton::AdvanceToNextLevel()) {
        TimeManager::set_scale(1);
        SkipLevelButton::ReloadCurrentScene();
    } else {
        // Also reached when there is no user row, since NextLevelRow finds no row then either.
        Loading::LoadScene("Cover", "Loading");
    }
}
