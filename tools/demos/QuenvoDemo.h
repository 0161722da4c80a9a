#pragma once
// The cross-promotion library's test panel: switches the manager's platform
// and application identifier (each restarts the manager), tries the banner
// with other sizes and positions, sets the installed-games filter, runs the
// more-games list with and without its time-out, and opens the house
// interstitial, the more-games list, the publisher page, the store rating
// page and an e-mail link. It runs only in a test scene.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "services/promotion/PromotTypes.h"
#include "tools/debug/AdBannerDropDownEnums.h"
#include "ui/controls/DropDownItem.h"

namespace Quenvo {
class QuenvoManagers;
}

template <>
struct DropDownEnum<Quenvo::PromotPlatformType> {
    static constexpr const char* name = "PromotPlatformType";
    static std::vector<std::pair<std::string, Quenvo::PromotPlatformType>> members();
};

namespace Quenvo {

class QuenvoDemo : public engine::Behaviour {
    ENGINE_COMPONENT(QuenvoDemo)
public:
    engine::Ref<engine::InputField> startHead;
    engine::Ref<engine::InputField> targetEmail;
    engine::Ref<DropDownItem> bundleDrowDown;
    engine::Ref<engine::InputField> bundleInput;
    engine::Ref<DropDownItem> platform;
    engine::Ref<QuenvoManagers> manager;
    engine::Ref<DropDownItem> bannerType;
    engine::Ref<DropDownItem> bannerPosition;
    // The scene's banner screen whose show options the size and position controls change.
    engine::Ref<SDKBannerAdComponent> bannerAdItem;
    engine::Ref<engine::Toggle> CullInstallFlagToggle;

    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void MoreGameList_ShowWithDelay();
    void ShowTip(const std::string& info);
    void AddBundle();
    // Load the banner screen's banner, close it, or close it and load it again.
    void ShowBannerAd();
    void HideBannerAd();
    void CheckReload();
    void ShowInterstitialAds();
    void OpenMoreGamesWindow();
    void OpenAcountMakertUrl();
    void OpenGameMarketPage();
    void SendEmail();
    // Wires the controls to the manager and the banner (a second after start).
    void InitControls();

    void start() override;

private:
    void OnPlatformChange(DropDownItem* item);
    void OnBundleChange(DropDownItem* item);
    void OnBannerTypeChange(DropDownItem* item);
    void OnBannerPositionChange(DropDownItem* item);
};

} // namespace Quenvo
