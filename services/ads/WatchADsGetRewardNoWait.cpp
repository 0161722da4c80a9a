/*
 * Pays a reward for each rewarded video, with no view count and no cooldown. Both buttons are
 * redrawn from the SDK's readiness every frame; a click passes this component to SDKManager, whose
 * completion call ends in OnReward.
 */
#include "services/ads/WatchADsGetRewardNoWait.h"

#include "engine/core/GameObject.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Button.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/WatchAdGetReward.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(WatchADsGetRewardNoWait, SDKComponent, "WatchADsGetRewardNoWait") {
    c.field("keyWord", &WatchADsGetRewardNoWait::keyWord);
    c.field("nowAdState", &WatchADsGetRewardNoWait::nowAdState);
    c.field("keepTime", &WatchADsGetRewardNoWait::keepTime);
    c.method("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo);
    c.method("OnNoAd", &WatchADsGetRewardNoWait::OnNoAd);
}

void WatchADsGetRewardNoWait::ShowLooks() {
    WatchAdGetReward::ToggleButton(watchAdButton.get(), nowAdState);
    WatchAdGetReward::ToggleButton(noAdButton.get(), !nowAdState);
}

void WatchADsGetRewardNoWait::start() {
    if (engine::Button* button = watchAdButton.get()) {
        // The listener holds a Ref and tests it, so a click does nothing once the component is
        // gone.
        engine::Ref<WatchADsGetRewardNoWait> self(this);
        button->on_click.add_listener([self] {
            if (self) self->OnWatchVideo();
        });
    }
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    ShowLooks();
}

void WatchADsGetRewardNoWait::update() {
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    ShowLooks();
    // Unscaled time lets the half second run out even while the game is paused.
    if (keepTime > 0) keepTime -= engine::Time::unscaled_delta_time();
}

void WatchADsGetRewardNoWait::OnWatchVideo() { SDKManager::Instance()->WatchRewardAd(this); }

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    if (keepTime > 0) return;
    keepTime = 0.5f;
    // Switches to the no-advert look at once; the next update reads the real readiness again.
    nowAdState = false;
    ShowLooks();
    OnReward.invoke();
}

void WatchADsGetRewardNoWait::OnNoAd() {
    InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}
