#pragma once
// A test-scene panel with every advert call of the mediation wrapper, its
// switches as toggles, and a numbered scrolling log of what the wrapper says.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Toggle;
}
class AdMediationManagers;
class ScrollableText;

class AdsTestDemo : public SDKComponent {
    ENGINE_COMPONENT(AdsTestDemo)
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<AdMediationManagers> manager;
    engine::Ref<engine::Toggle> mediationDebugLog, autoRefetch, showHouseadWhileNoAds;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleMediationDebug(bool flag);
    void ValidateIntegration();
    void FetchAds();
    void ShowBannerAd();
    void DisplayBanenrWithoutLoad();
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    void Append(const std::string& text);

    void start() override;
    void on_disable() override;

private:
    std::int64_t subscription_ = -1;
};
