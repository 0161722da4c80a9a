#pragma once
// A screen that wants the network banner. When it starts it shows the loaded
// banner (when one with exactly its options is loaded and some screen already
// asked in this run) or loads and shows one with its options; when it is
// disabled it hides the banner, or destroys it and preloads a hidden one. The
// SDK hub reads which banner the screen asks for (promotBannerOption) and
// takes the screen's object as its special banner holder when it asks for the
// house banner.

#include "frame/sdk/SDKComponent.h"
#include "services/ads/BannerShowOptions.h"

enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

const char* PromotBannerOptionName(PromotBannerOption option);

class SDKBannerAdComponent : public SDKComponent {
    ENGINE_COMPONENT(SDKBannerAdComponent)
public:
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;
    // Some banner component has already asked for a load in this run.
    static bool hasInitAdmob;

    bool isBannerAdReadyFlag() const;
    void LoadBannerAd();
    void CloseBanner();
    void FreashData() override;

    void start() override;
    void on_disable() override;
};
