/*
 * Polls the SDK hub on every update for whether a rewarded video is ready and shows one of two
 * objects to match. CheckAdState reads the state and calls SetAdState only when it differs from
 * the one last applied; start applies it once without comparing. A tap either plays the video with
 * this component as receiver or raises onNoAvailable.
 */
#include "services/ads/WatchAdWitchTwoStates_FlyReward.h"

#include "engine/core/GameObject.h"
#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(WatchAdWitchTwoStates_FlyReward, SDKComponent, "WatchAdWitchTwoStates_FlyReward") {
    c.field("adStateFlag", &WatchAdWitchTwoStates_FlyReward::adStateFlag);
    c.field("preAdStateFalg", &WatchAdWitchTwoStates_FlyReward::preAdStateFalg);
    c.method("CheckVidwoAdPreloadState", &WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState);
    c.method("OnClickWatchVideo", &WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo);
}

void WatchAdWitchTwoStates_FlyReward::start() { SetAdState(); }

void WatchAdWitchTwoStates_FlyReward::update() { CheckAdState(); }

void WatchAdWitchTwoStates_FlyReward::CheckAdState() {
    adStateFlag = SDKManager::Instance()->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState() { CheckAdState(); }

void WatchAdWitchTwoStates_FlyReward::SetAdState() {
    if (engine::GameObject* available = availableObject.get()) available->set_active(adStateFlag);
    if (engine::GameObject* none = noAvailableObject.get()) none->set_active(!adStateFlag);
    preAdStateFalg = adStateFlag;
}

// Asks the hub afresh instead of using adStateFlag, which is only as recent as the last check.
void WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo() {
    if (SDKManager::Instance()->IsRewardAdReady()) SDKManager::Instance()->WatchRewardAd(this);
    else onNoAvailable.invoke();
}

void WatchAdWitchTwoStates_FlyReward::OnRewardAdCompleted() {
    CheckAdState();
    OnReward.invoke();
}
