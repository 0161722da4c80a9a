/*
 * Ties the network banner to the life of a screen. Start shows or loads the banner and registers
 * the component with the SDK hub; disabling hides or replaces the banner and unregisters it. The
 * static hasInitAdmob is shared by all banner components, so the first one in a run always goes
 * through a load.
 */
#include "services/ads/SDKBannerAdComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(SDKBannerAdComponent, SDKComponent, "SDKBannerAdComponent") {
    c.field("destroyToClose", &SDKBannerAdComponent::destroyToClose);
    c.enum_field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption, "PromotBannerOption",
                 {"None", "ForcePromotBanner"});
    c.method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd);
    c.method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
}

bool SDKBannerAdComponent::hasInitAdmob = false;

namespace {
engine::StaticReset reset_banner_component([] { SDKBannerAdComponent::hasInitAdmob = false; });
} // namespace

const char* PromotBannerOptionName(PromotBannerOption option) {
    return option == PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const { return SDKManager::Instance()->IsBannerAdReady(ShowOption); }

void SDKBannerAdComponent::start() { LoadBannerAd(); }

void SDKBannerAdComponent::on_disable() { CloseBanner(); }

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* hub = SDKManager::Instance();
    // Both conditions are needed: a ready banner is shown directly only if a component has asked
    // before, otherwise a load with this screen's options is started.
    if (hasInitAdmob && hub->IsBannerAdReady(ShowOption)) {
        hub->ShowBannerAd(ShowOption);
    } else {
        hasInitAdmob = true;
        hub->LoadBannerAd(ShowOption, false);
    }
    hub->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    SDKManager* hub = SDKManager::instance.get();
    // Reads the stored pointer and accepts null, since a screen can be disabled when the hub is
    // already gone.
    if (!hub) return;
    if (destroyToClose) {
        // The old banner goes first, then a hidden one is loaded so that a later screen with the
        // same options can show it at once.
        hub->DestroyBannerAd();
        hub->LoadBannerAd(ShowOption, true);
    } else {
        hub->HideBannerAd();
    }
    hub->RemoveSpecialPromotBannerOptionComponent(this);
}

// Follows the hub's switch: an open banner is shown or loaded again, a closed one is taken down.
void SDKBannerAdComponent::FreashData() {
    SDKManager* hub = SDKManager::Instance();
    if (hub->isAdmobBannerOpen) LoadBannerAd();
    else CloseBanner();
}
