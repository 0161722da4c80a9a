#pragma once
// The maker's cross-promotion manager, as far as the start-up and the SDK hub
// use it: its promotion flag, the house banner's wanted state and options, and
// the readiness of the house adverts. Promotion stays disabled here (no flag
// request is made), so nothing is ever ready and no house advert is shown; the
// store pages open from the flag's addresses when it has them.

#include <string>

#include "engine/core/Behaviour.h"
#include "services/promotion/PromotBannerShowOptions.h"
#include "services/promotion/PromotResponseBodyPromotFlag.h"

namespace Quenvo {

class QuenvoManagers : public engine::Behaviour {
    ENGINE_COMPONENT(QuenvoManagers)
public:
    static engine::Ref<QuenvoManagers> _instance;
    static bool firstInit;
    PromotResponseBodyPromotFlag promotFlag;
    static bool isBannerWantShowNow;
    static PromotBannerShowOptions preBannerShowOptions;

    // The live manager, else one found in the loaded scenes, else (once per run)
    // a copy of the object template "QuenvoManagers"; none when that is missing.
    static QuenvoManagers* Instance();
    static std::string GetTargetName() { return "QuenvoManagers"; }
    static void RenameInstance();

    bool enablePromot() const { return promotFlag.enable_promote_other; }
    void set_enablePromot(bool enable) { promotFlag.enable_promote_other = enable; }
    int promotGamesCount() const { return 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool InShowingPromotMoregames() const { return false; }
    bool IsPromotBannerReady() const { return false; }
    bool IsPromotInterstitialReady() const { return false; }
    bool IsPromotFullScreenInterstitialReady() const { return false; }

    // The house banner is wanted, loaded, not locked and present.
    static bool IsInShowingBanner();
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    // Opens the flag's game page; false when there is none.
    bool OpenGameMarketPage();
    // With the publisher flag opens the flag's publisher page; there is no
    // more-games window here, so without it nothing opens.
    bool OpenPromotMoreGames(bool isPublisher);

    void start() override;
    void update() override;
};

} // namespace Quenvo
