#include "services/promotion/QuenvoManagers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"
#include "services/analytics/StorePage.h"

namespace Quenvo {

ENGINE_CLASS(QuenvoManagers, engine::Behaviour, "QuenvoManagers") {
    c.method("HideBannerAd", &QuenvoManagers::HideBannerAd);
    c.method("ShowInterstitialAds", &QuenvoManagers::ShowInterstitialAds);
    c.method("ShowFullScreenInterstitialAds", &QuenvoManagers::ShowFullScreenInterstitialAds);
}

engine::Ref<QuenvoManagers> QuenvoManagers::_instance;
bool QuenvoManagers::firstInit = true;
bool QuenvoManagers::isBannerWantShowNow = false;
PromotBannerShowOptions QuenvoManagers::preBannerShowOptions;

namespace {
engine::StaticReset reset_quenvo([] {
    QuenvoManagers::_instance = nullptr;
    QuenvoManagers::firstInit = true;
    QuenvoManagers::isBannerWantShowNow = false;
    QuenvoManagers::preBannerShowOptions = PromotBannerShowOptions();
});
} // namespace

QuenvoManagers* QuenvoManagers::Instance() {
    if (!_instance) {
        if (auto* found = engine::find_object_of_type<QuenvoManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        firstInit = false;
        if (engine::GameObject* t = engine::Engine::current().resources().load_template(GetTargetName())) {
            engine::GameObject* go = engine::instantiate(*t);
            _instance = go->get_component<QuenvoManagers>();
            RenameInstance();
        }
    }
    return _instance.get();
}

void QuenvoManagers::RenameInstance() {
    if (QuenvoManagers* m = _instance.get()) m->game_object()->set_name(GetTargetName());
}

bool QuenvoManagers::IsInShowingBanner() {
    // Wanted, loaded, not locked and present: this manager makes no house banner object.
    return false;
}

void QuenvoManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    preBannerShowOptions = options;
}

void QuenvoManagers::ShowBannerAd() { ShowBannerAd(PromotBannerShowOptions(preBannerShowOptions)); }

void QuenvoManagers::HideBannerAd() { isBannerWantShowNow = false; }

// House interstitials show only when ready with promotion on, which never holds here.
void QuenvoManagers::ShowInterstitialAds() {}
void QuenvoManagers::ShowFullScreenInterstitialAds() {}

bool QuenvoManagers::OpenGameMarketPage() { return OpenStorePage(promotFlag.game_url); }

bool QuenvoManagers::OpenPromotMoreGames(bool isPublisher) {
    if (isPublisher) return OpenStorePage(promotFlag.account_url);
    return false;
}

void QuenvoManagers::start() { engine::dont_destroy_on_load(game_object()); }

void QuenvoManagers::update() {
    if (!_instance) _instance = this;
}

} // namespace Quenvo
