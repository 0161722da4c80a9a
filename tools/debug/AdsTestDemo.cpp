/*
 * Drives the ad services from a test panel. The handlers pass clicks and toggles on to the
 * mediation manager or to SDKManager, while a listener on the manager's log copies its lines to
 * the console text. start matches the toggles to the current settings and subscribes; on_disable
 * ends the subscription. Handlers that use the mediation manager do nothing without one, but those
 * that go through SDKManager expect its instance to exist.
 */
#include "tools/debug/AdsTestDemo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Toggle.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/BannerShowOptions.h"
#include "ui/scroll/ScrollableText.h"

ENGINE_CLASS(AdsTestDemo, SDKComponent, "AdsTestDemo") {
    c.method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch);
    c.method("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd);
    c.method("ToggleMediationDebug", &AdsTestDemo::ToggleMediationDebug);
    c.method("ValidateIntegration", &AdsTestDemo::ValidateIntegration);
    c.method("FetchAds", &AdsTestDemo::FetchAds);
    c.method("ShowBannerAd", &AdsTestDemo::ShowBannerAd);
    c.method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad);
    c.method("LoadBannerAd", &AdsTestDemo::LoadBannerAd);
    c.method("HideBannerAd", &AdsTestDemo::HideBannerAd);
    c.method("DestoryBanner", &AdsTestDemo::DestoryBanner);
    c.method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd);
    c.method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd);
    c.method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo);
}

void AdsTestDemo::start() {
    // A manager set beforehand is kept. If there is none at all, the toggles stay as they are and
    // nothing is subscribed.
    if (!manager) manager = AdMediationManagers::Instance();
    if (!manager) return;
    if (mediationDebugLog) mediationDebugLog->set_is_on(manager->showDebugLog);
    if (autoRefetch) autoRefetch->set_is_on(manager->autoRefetchWhileFetchFail);
    if (showHouseadWhileNoAds) showHouseadWhileNoAds->set_is_on(SDKManager::Instance()->showHouseAdWhileNoInterstitialAds);
    // The listener is held by the manager, so it tests a reference to this panel instead of
    // relying on a bare this.
    engine::Ref<AdsTestDemo> self(this);
    subscription_ = manager->additionLogInfo.add_listener([self](const std::string& text) {
        if (self) self->Append(text);
    });
}

// An id of -1 means no subscription, so disabling before start or twice in a row removes nothing.
void AdsTestDemo::on_disable() {
    if (manager && subscription_ >= 0) manager->additionLogInfo.remove_listener(subscription_);
    subscription_ = -1;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (manager) manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    SDKManager::Instance()->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleMediationDebug(bool flag) {
    // An unchanged value stops here, so setting the toggle from the manager's own flag in start
    // cannot switch the adapters again.
    if (!manager || flag == manager->showDebugLog) return;
    manager->showDebugLog = flag;
    // Keeps the adapters' debug setting in step with the manager's flag.
    engine::Engine::current().service<engine::AdMediationSdk>().set_adapters_debug(flag);
}

void AdsTestDemo::ValidateIntegration() {
    if (manager) manager->validateIntegration();
}
void AdsTestDemo::FetchAds() {
    if (manager) manager->FetchAds();
}
void AdsTestDemo::ShowBannerAd() { SDKManager::Instance()->ShowBannerAd(BannerShowOptions()); }
void AdsTestDemo::DisplayBanenrWithoutLoad() { SDKManager::Instance()->ShowBannerAd(BannerShowOptions()); }
void AdsTestDemo::LoadBannerAd(bool) { SDKManager::Instance()->LoadBannerAd(BannerShowOptions(), false); }
void AdsTestDemo::HideBannerAd() { SDKManager::Instance()->HideBannerAd(); }
void AdsTestDemo::DestoryBanner() { SDKManager::Instance()->DestroyBannerAd(); }
void AdsTestDemo::ShowInterstitialAd() {
    SDKManager::Instance()->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}
void AdsTestDemo::ShowInterstitialHouseAd() {
    SDKManager::Instance()->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}
// Passes this component along, so that the finished reward can be reported to OnRewardAdCompleted.
void AdsTestDemo::ShowRewardVideo() { SDKManager::Instance()->WatchRewardAd(this); }
void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::Append(const std::string& text) {
    if (!console) return;
    // The count is read before the line is added, so the first line in an empty console starts
    // with "0--> ".
    console->Append(std::to_string(console->messages.size()) + "--> " + text);
}
