/*
 * Switches two objects according to whether a rewarded video is ready. CheckAdState polls the SDK
 * each frame and calls SetAdState on a change; SetAdState draws the looks and remembers the drawn
 * state for the next comparison.
 */
#include "services/ads/WatchAdButtonWithTwoStates.h"

#include "engine/core/GameObject.h"
#include "frame/sdk/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(WatchAdButtonWithTwoStates, SDKComponent, "WatchAdButtonWithTwoStates") {
    c.field("adStateFlag", &WatchAdButtonWithTwoStates::adStateFlag);
    c.field("preAdStateFalg", &WatchAdButtonWithTwoStates::preAdStateFalg);
    c.method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState);
    c.method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo);
    c.method("OnNoAd", &WatchAdButtonWithTwoStates::OnNoAd);
}

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* object, bool flag) {
    if (object && object->alive() && object->active_self() != flag) object->set_active(flag);
}

// Draws adStateFlag as it stands, without asking the SDK: with the default false the unavailable
// look shows until the first update reads the readiness.
void WatchAdButtonWithTwoStates::start() { SetAdState(); }

void WatchAdButtonWithTwoStates::update() { CheckAdState(false); }

void WatchAdButtonWithTwoStates::CheckAdState(bool ingorePreState) {
    adStateFlag = SDKManager::Instance()->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg || ingorePreState) SetAdState();
}

void WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState() { CheckAdState(false); }

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject.get(), adStateFlag);
    ToggleActive(noAvailableObject.get(), !adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    // Asks the SDK afresh instead of using adStateFlag, which dates from the last check.
    if (SDKManager::Instance()->IsRewardAdReady()) SDKManager::Instance()->WatchRewardAd(this);
    else onNoAvailable.invoke();
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    // Runs before the event, so listeners of OnReward find the looks already matching the new
    // readiness.
    CheckAdState(false);
    OnReward.invoke();
}

void WatchAdButtonWithTwoStates::OnNoAd() {
    InfoWindowsCtrl::AddInfo(game_object(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}
