/*
 * Keeps a button's look in step with whether an interstitial can be shown. Each frame
 * DetectAdState asks the SDK hub, and CheckAdState passes the result to SetAdState only when it
 * differs from the last one applied. A click leaves the choice of advert to the hub, giving it the
 * same type and auto-detect setting that the look is based on.
 */
#include "services/ads/InterstitialAdStateButton.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(InterstitialAdStateButton, engine::Behaviour, "InterstitialAdStateButton") {
    c.field("adStateFlag", &InterstitialAdStateButton::adStateFlag);
    c.field("preAdStateFalg", &InterstitialAdStateButton::preAdStateFalg);
    c.enum_field("adType", &InterstitialAdStateButton::adType, "InterstitialAdsType",
                 {"InterstitialHouseAd", "InterstitialAd", "FullScreenInterstitialHouseAd"});
    c.field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType);
    c.method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);
}

// Refreshes all three readiness flags, then picks the answer. With adType InterstitialAd and only
// a house advert ready, the result is true under auto-detect and false without it.
bool InterstitialAdStateButton::DetectAdState() {
    SDKManager* hub = SDKManager::Instance();
    isInterstitialAdReadyFlag = hub->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = hub->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = hub->IsFullScreenInterstitialHouseAdReady();
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    switch (adType) {
    case SDKManager::InterstitialAdsType::InterstitialHouseAd: return isInterstitialHouseAdReadyFlag;
    case SDKManager::InterstitialAdsType::InterstitialAd: return isInterstitialAdReadyFlag;
    case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
        return isFullScreenInterstitialHouseAdReadyFlag;
    }
    // Reached only when adType holds a value outside the three named types; such a button counts
    // as not ready.
    return false;
}

// Applies the state without comparing, so both item lists are set correctly whatever the scene or
// preAdStateFalg held before.
void InterstitialAdStateButton::start() { SetAdState(DetectAdState()); }

void InterstitialAdStateButton::update() { CheckAdState(); }

void InterstitialAdStateButton::CheckAdState() {
    bool flag = DetectAdState();
    adStateFlag = flag;
    // Without this comparison every item would get a set_active call each frame.
    if (flag != preAdStateFalg) SetAdState(flag);
}

// Stores the current and the previous state together, so the next CheckAdState sees no change
// until readiness really flips. The two lists always receive opposite values.
void InterstitialAdStateButton::SetAdState(bool flag) {
    adStateFlag = preAdStateFalg = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    SDKManager::Instance()->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    // Empty entries in the lists are skipped.
    for (const auto& item : items)
        if (engine::GameObject* go = item.get()) go->set_active(flag);
}
