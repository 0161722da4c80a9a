#pragma once
// A button that shows whether an interstitial of its kind is ready (or, with
// autoDetectAdStateAndChangeType, any kind) and on click asks the SDK hub to
// show one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "frame/sdk/SDKManager.h"

class InterstitialAdStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(InterstitialAdStateButton)
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
    std::vector<engine::Ref<engine::GameObject>> availableStateItems;
    std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }
    void CheckAdState();
    void ShowInterstitialAds();
    static void ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);

    void start() override;
    void update() override;
};
