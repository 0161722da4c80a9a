#pragma once
// The SDK hub: the one persistent component through which the game reaches the
// outside services. Creating it starts, once per process, the analytics
// start-up object, the advert-mediation wrapper, the cross-promotion manager
// and the app-version actions. It holds the three advert switches (kept in the
// preferences), decides which interstitial is really shown, routes rewarded
// videos back to the component that asked, forwards banner requests, arbitrates
// each frame between the network banner and the house banner, and opens the
// rate, store, publisher and social pages with their analytics events.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "frame/sdk/SDKComponent.h"
#include "services/ads/BannerShowOptions.h"
#include "services/promotion/PromotBannerShowOptions.h"

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;

class SDKManager : public engine::Behaviour {
    ENGINE_COMPONENT(SDKManager)
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };
    static std::string InterstitialAdsTypeName(InterstitialAdsType type);

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isAdmobBannerOpen = true;
    bool isAdmobInterstitialOpen = true;
    bool isHouseadOpen = true;
    engine::Ref<PublisherInfos> publisherInfos;
    engine::Ref<AppInfos> appInfos;
    static engine::Ref<SDKManager> instance;
    engine::Ref<SDKComponent> rewardResultMessTarget;
    engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;
    static bool firstInit;

    // --- creation, switches and services
    // The live hub, else one found in the loaded scenes, else (once per process)
    // a copy of the object template "SDKManager" or a bare hub.
    static SDKManager* Instance();
    void InitAd();
    void CheckRequireItems();
    void InitAnalytics();
    void FreashSDKComponents();
    // The editing tool's reset: names the object after the hub.
    void Reset();

    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    void CloseHouseAdAllTheTime();
    void OpenHouseAdAllTheTime();

    // --- rate, store, more games and social pages
    void ShowGameRatePage();
    bool IsRatemeDisabled();
    void ResetRateme();
    std::string GetGameMarketUrl();
    void OpenMoreGames(bool publisherPageFlag, const std::string& keyWrod);
    void GoToPublisherPage();
    void OpenGameList();
    void OpenTwitter();
    void OpenFacebook();

    // --- interstitials
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    // The two steps of DetectTargetAdType: the first ready kind of the requested
    // kind's fallback order (a: network, b: house, c: full-screen house), then
    // the coin flip that swaps a house kind for the other ready one on a draw of
    // 0 to 50 out of [0, 100).
    static InterstitialAdsType FallbackAdType(InterstitialAdsType sourceAdType, bool a, bool b, bool c);
    static InterstitialAdsType CoinFlipHouseAdType(InterstitialAdsType chosen, bool b, bool c, int draw);
    bool IsInterstitialAdReady();
    bool IsInterstitialHouseAdReady();
    bool IsFullScreenInterstitialHouseAdReady();
    // No preloaded house interstitial is offered: always false, arguments untouched.
    static bool GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>& sprite, std::string& link);

    // --- rewarded video
    bool IsRewardAdReady();
    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    // --- banners
    bool IsBannerAdReady(const BannerShowOptions& options);
    bool IsBannerAdReady();
    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    static void CheckPromotBannerState(engine::GameObject* specialitem);
    // Copies the network banner's position and size into the house banner's
    // options; true when nothing had to change.
    static bool CheckBannerOptions(AdBannerPosition position, Quenvo::PromotBannerType size,
                                   Quenvo::PromotBannerShowOptions& options);

    void awake() override;
    void update() override;
};
