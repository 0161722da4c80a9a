#pragma once
// The game's persistent wrapper around the advert-mediation SDK: it starts the
// SDK with the game's app key and ad units, keeps the whole state of the
// network banner (wanted, loaded, the options of the last request and a lock
// list of objects that keep it hidden), loads and shows interstitials, shows
// rewarded videos and reports their completion once, and logs every SDK event.
// Only the SDK hub calls it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "services/ads/BannerShowOptions.h"

class AdMediationManagers : public engine::Behaviour {
    ENGINE_COMPONENT(AdMediationManagers)
public:
    engine::Ref<engine::GameObject> mediationEventsTemplate;
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    static bool isBannerWantShowNow;
    static bool bannerLoaded;
    static BannerShowOptions preBannerShowOptions;
    static engine::Ref<AdMediationManagers> _instance;
    static bool firstInit;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    engine::Event<const std::string&> additionLogInfo;

    // --- static operations
    // The live wrapper, else one found in the loaded scenes, else (once per run)
    // a copy of the object template "AdMediationManagers"; never a bare object.
    static AdMediationManagers* Instance();
    static AdBannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
    static Quenvo::PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }
    static bool IsBannerAdReady();
    static bool IsBannerAdReady(const BannerShowOptions& options);
    static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static bool IsInterstitialAdReady();
    static bool IsRewardAdReady();
    static void RenameInstance();
    static std::string GetTargetName() { return "AdMediationManagers"; }

    // --- instance operations
    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd();
    // Stores the completion (replacing an earlier one) and shows a video when one is available.
    void ShowRewardAd(std::function<void()> callback);
    void CompleteRewardVideo();
    void validateIntegration();
    bool CheckIsLockBanner();
    bool CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const;
    void ClearNullLockBannerItems();
    void Append(const std::string& text);

    // --- SDK event handlers
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const engine::AdError& error);
    void BannerAdClickedEvent();
    void BannerAdScreenPresentedEvent();
    void BannerAdScreenDismissedEvent();
    void BannerAdLeftApplicationEvent();
    void InterstitialAdReadyEvent();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailEvent(const engine::AdError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdLoadFailedEvent(const engine::AdError& error);
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdRewardedEvent();
    void RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const engine::AdError& error);
    void RewardedVideoAdClickedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();

    void awake() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

private:
    // Starts the SDK; false for a second wrapper, which destroys its object.
    bool InitMediation();
    void AddListenerEvents();

    // The SDK subscriptions of this wrapper (a copy starts with none).
    struct Subscriptions {
        std::vector<std::function<void()>> removers;
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        void clear();
    };
    Subscriptions subscriptions_;
};
