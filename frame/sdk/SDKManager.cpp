/*
 * Joins game code to the advert mediation, house promotion, analytics and store-page services
 * through one hub that outlives scenes. Instance finds or builds the hub; awake then loads the
 * saved switches before it reaches for the other managers. An interstitial request passes its
 * switch, may change type according to what is ready, and goes to the mediation or the house
 * manager. Banner requests go to the mediation manager, while update decides each frame whether a
 * house banner stands in. A rewarded video reports back to the one component remembered as its
 * target.
 */
#include "frame/sdk/SDKManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "frame/sdk/AppVersionAction.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/analytics/AppInfos.h"
#include "services/analytics/PublisherInfos.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/QuenvoManagers.h"

ENGINE_CLASS(SDKManager, engine::Behaviour, "SDKManager") {
    c.field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds);
    c.field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen);
    c.field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen);
    c.field("isHouseadOpen", &SDKManager::isHouseadOpen);
    c.method("InitAd", &SDKManager::InitAd);
    c.method("FreashSDKComponents", &SDKManager::FreashSDKComponents);
    c.method("Reset", &SDKManager::Reset);
    c.method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime);
    c.method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime);
    c.method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime);
    c.method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime);
    c.method("CloseHouseAdAllTheTime", &SDKManager::CloseHouseAdAllTheTime);
    c.method("OpenHouseAdAllTheTime", &SDKManager::OpenHouseAdAllTheTime);
    c.method("ShowGameRatePage", &SDKManager::ShowGameRatePage);
    c.method("ResetRateme", &SDKManager::ResetRateme);
    c.method("GoToPublisherPage", &SDKManager::GoToPublisherPage);
    c.method("OpenGameList", &SDKManager::OpenGameList);
    c.method("OpenTwitter", &SDKManager::OpenTwitter);
    c.method("OpenFacebook", &SDKManager::OpenFacebook);
    c.method("HideBannerAd", &SDKManager::HideBannerAd);
    c.method("DestroyBannerAd", &SDKManager::DestroyBannerAd);
    c.method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);
}

engine::Ref<SDKManager> SDKManager::instance;
bool SDKManager::firstInit = true;

using Quenvo::QuenvoManagers;

namespace {
// Both values must be reset together: with firstInit left false, Instance could no longer build a
// hub.
engine::StaticReset reset_sdk_manager([] {
    SDKManager::instance = nullptr;
    SDKManager::firstInit = true;
});

// The game time in seconds, as the advert log lines end.
float game_time() { return static_cast<float>(engine::Engine::current().time().time()); }
std::string game_time_text() { return engine::text::to_text(game_time()); }

std::string yes_no(bool v) { return engine::text::to_text(v); }

// Returns a reference, so the fallback is a static object that outlives the call. Without a
// promotion manager callers see a default-built flag set and need no null check.
const Quenvo::PromotResponseBodyPromotFlag& promot_flag() {
    static const Quenvo::PromotResponseBodyPromotFlag none;
    QuenvoManagers* m = QuenvoManagers::Instance();
    return m ? m->promotFlag : none;
}

// True also proves that the manager exists, which is why callers use QuenvoManagers::Instance()
// without a null check right after it.
bool promotion_enabled() {
    QuenvoManagers* m = QuenvoManagers::Instance();
    return m && m->enablePromot();
}

void hide_house_banner_if_showing() {
    // Asks the showing state first, so the manager is not fetched when there is nothing to hide.
    if (!QuenvoManagers::IsInShowingBanner()) return;
    if (QuenvoManagers* m = QuenvoManagers::Instance()) m->HideBannerAd();
}
} // namespace

std::string SDKManager::InterstitialAdsTypeName(InterstitialAdsType type) {
    switch (type) {
    case InterstitialAdsType::InterstitialHouseAd: return "InterstitialHouseAd";
    case InterstitialAdsType::InterstitialAd: return "InterstitialAd";
    case InterstitialAdsType::FullScreenInterstitialHouseAd: return "FullScreenInterstitialHouseAd";
    }
    // Reached by a value outside the enumeration, which is then logged as its number.
    return std::to_string(static_cast<int>(type));
}

// --- creation ------------------------------------------------------------------------

SDKManager* SDKManager::Instance() {
    if (!instance) {
        // A hub already present in a scene is preferred to a new one. Finding it also clears
        // firstInit, so if that hub is later gone, this function does not build a replacement.
        if (auto* found = engine::find_object_of_type<SDKManager>()) {
            instance = found;
            firstInit = false;
        }
    }
    // Creation is tried once until the static reset. After that, a call with no hub alive and none
    // in the scene returns null, so callers must be ready for it.
    if (!instance && firstInit) {
        // Cleared before anything is built, so a call to Instance made during construction cannot
        // start a second hub.
        firstInit = false;
        SDKManager* hub = nullptr;
        if (engine::GameObject* t = engine::Engine::current().resources().load_template("SDKManager")) {
            engine::GameObject* go = engine::instantiate(*t);
            hub = go->get_component<SDKManager>();
            // A template without the component still yields a usable hub.
            if (!hub) hub = go->add_component<SDKManager>();
        } else {
            hub = engine::GameObject::create("SDKManager")->add_component<SDKManager>();
        }
        instance = hub;
        if (hub) hub->game_object()->set_name("SDKManager");
    }
    return instance.get();
}

void SDKManager::awake() {
    // Instance may have stored this very object before awake runs, so only a different object
    // counts as a duplicate. The return stops a duplicate from creating a further AppVersionAction
    // object.
    if (instance && instance.get() != this) {
        engine::destroy_immediate(game_object());
        return;
    }
    instance = this;
    engine::dont_destroy_on_load(game_object());
    // The switches take their saved values before the other managers are touched.
    InitAd();
    AnalyticsSington::Sington();
    CheckRequireItems();
}

void SDKManager::Reset() { game_object()->set_name("SDKManager"); }

void SDKManager::InitAd() {
    // Each field's present value serves as the default, so without a saved preference the
    // component's own setting stays. A field of true with no entry reads 1 and stays true; a
    // stored 0 turns it off. Nothing is written here.
    auto& p = engine::prefs();
    isAdmobBannerOpen = p.get_int("IsBannerOpen", isAdmobBannerOpen ? 1 : 0) != 0;
    isAdmobInterstitialOpen = p.get_int("IsInterstitialOpen", isAdmobInterstitialOpen ? 1 : 0) != 0;
    isHouseadOpen = p.get_int("IsHouseAdOpen", isHouseadOpen ? 1 : 0) != 0;
}

void SDKManager::CheckRequireItems() {
    // The two managers are requested for the effect of the call; the results are not used.
    AdMediationManagers::Instance();
    QuenvoManagers::Instance();
    // The version actions run from the new component's own start.
    engine::GameObject::create("AppVersionAction")->add_component<AppVersionAction>();
}

void SDKManager::InitAnalytics() { AnalyticsSington::Sington(); }

void SDKManager::FreashSDKComponents() {
    auto found = engine::find_objects_of_type<SDKComponent>();
    // The list is copied into references because one component's FreashData may destroy another. A
    // destroyed entry then gives null and is skipped, where a plain pointer would dangle.
    std::vector<engine::Ref<SDKComponent>> targets(found.begin(), found.end());
    for (auto& t : targets)
        if (SDKComponent* c = t.get()) c->FreashData();
}

// --- switches ----------------------------------------------------------------------------

namespace {
// Saves the switch under the key that InitAd reads, so the choice holds in the next run, and sets
// the hub's field so that the current run follows it too. The key passed in must therefore match
// the one in InitAd.
void write_switch(const char* key, bool on, bool& field, const char* operation) {
    engine::prefs().set_int(key, on ? 1 : 0);
    engine::log_info(std::string("SDKManager - ") + operation + "() Fired");
    field = on;
}
} // namespace

void SDKManager::CloseAdMobeBannerAllTheTime() {
    // Later load and show requests then return early, and the next update takes down a house
    // banner that is showing.
    write_switch("IsBannerOpen", false, isAdmobBannerOpen, "CloseAdMobeBannerAllTheTime");
}
void SDKManager::OpenAdMobeBannerAllTheTime() {
    write_switch("IsBannerOpen", true, isAdmobBannerOpen, "OpenAdMobeBannerAllTheTime");
}
void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    // This switch also stops both kinds of house interstitial, because ShowInterstitialAds tests
    // it before looking at the type.
    write_switch("IsInterstitialOpen", false, isAdmobInterstitialOpen, "CloseAdMobeInterstitialAllTheTime");
}
void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    write_switch("IsInterstitialOpen", true, isAdmobInterstitialOpen, "OpenAdMobeInterstitialAllTheTime");
}
void SDKManager::CloseHouseAdAllTheTime() {
    write_switch("IsHouseAdOpen", false, isHouseadOpen, "CloseHouseAdAllTheTime");
}
void SDKManager::OpenHouseAdAllTheTime() {
    write_switch("IsHouseAdOpen", true, isHouseadOpen, "OpenHouseAdAllTheTime");
}

// --- rate, store, more games and social pages ------------------------------------------

void SDKManager::ShowGameRatePage() {
    AnalyticsEvent::LogEvent("ShowGameRatePage");
    // A game address from the promotion data takes precedence; without one the page comes from the
    // local AppInfos.
    if (promot_flag().game_url.empty()) {
        if (AppInfos* a = appInfos.get()) a->ShowGameRatePage();
        else engine::log_error("SDKManager has no AppInfos: the rate page cannot open", this);
    } else if (QuenvoManagers* m = QuenvoManagers::Instance()) {
        m->OpenGameMarketPage();
    }
}

bool SDKManager::IsRatemeDisabled() {
    if (AppInfos* a = appInfos.get()) return a->IsRatemeDisabled();
    engine::log_error("SDKManager has no AppInfos: rate-me counts as enabled", this);
    // With no AppInfos the answer is false, so a caller goes on treating the rating prompt as
    // enabled.
    return false;
}

void SDKManager::ResetRateme() {
    if (AppInfos* a = appInfos.get()) a->ResetRateme();
    else engine::log_error("SDKManager has no AppInfos: rate-me cannot be reset", this);
}

std::string SDKManager::GetGameMarketUrl() {
    // The same precedence as in ShowGameRatePage: promotion data first, then AppInfos, then an
    // empty string with an error logged.
    const std::string& url = promot_flag().game_url;
    if (!url.empty()) return url;
    if (AppInfos* a = appInfos.get()) return a->GetGameMarketUrl();
    engine::log_error("SDKManager has no AppInfos: no store page is known", this);
    return {};
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, const std::string& keyWrod) {
    AnalyticsEvent::LogEvent(keyWrod + " Click OpenMoreGames  Button --> Publish Page ? " + yes_no(publisherPageFlag));
    // The game list opens only when the caller did not ask for the publisher page and promotion is
    // enabled.
    if (publisherPageFlag || !promotion_enabled()) GoToPublisherPage();
    else OpenGameList();
}

void SDKManager::GoToPublisherPage() {
    // Both conditions are needed: the address gives the promotion page a target, and
    // promotion_enabled guarantees the pointer used on the next line.
    if (!promot_flag().account_url.empty() && promotion_enabled()) {
        QuenvoManagers::Instance()->OpenPromotMoreGames(true);
        return;
    }
    if (PublisherInfos* p = publisherInfos.get()) p->GoToPublisherPage();
    else engine::log_error("SDKManager has no PublisherInfos: the publisher page cannot open", this);
}

void SDKManager::OpenGameList() {
    engine::log_info("OpenGameList", this);
    Quenvo::PromotMoreGamesList* list = Quenvo::PromotMoreGamesList::Instance();
    // The callback holds a reference instead of this, so it does nothing if the hub is gone by the
    // time the list calls it.
    engine::Ref<SDKManager> self(this);
    auto publisher_page = [self] {
        if (SDKManager* hub = self.get()) hub->GoToPublisherPage();
    };
    // Without a list object the fallback runs at once, so the request still leads to the publisher
    // page.
    if (list) list->ShowAndCheck(nullptr, publisher_page, false);
    else publisher_page();
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEvent("OpenTwitterWebsite");
    if (PublisherInfos* p = publisherInfos.get()) p->OpenTwitterWebsite();
    else engine::log_error("SDKManager has no PublisherInfos: the social page cannot open", this);
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEvent("OpenFacebookWebsite");
    if (PublisherInfos* p = publisherInfos.get()) p->OpenFacebookWebsite();
    else engine::log_error("SDKManager has no PublisherInfos: the social page cannot open", this);
}

// --- interstitials -------------------------------------------------------------------------

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    // Logged before the switch is tested, so refused requests appear in the log as well.
    engine::log_info(engine::text::fmt("ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, "
                                       "autoDetectAdStateAndChangeType:{3}, --> Time : {4}",
                                       isAdmobInterstitialOpen, InterstitialAdsTypeName(adType),
                                       IsInterstitialAdReady(), autoDetectAdStateAndChangeType, game_time()),
                     this);
    if (!isAdmobInterstitialOpen) return;
    // Detection may replace the requested type. Without it the requested type is tried even when
    // it is not ready.
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    switch (adType) {
    case InterstitialAdsType::InterstitialAd:
        if (AdMediationManagers* w = AdMediationManagers::Instance()) w->ShowInterstitialAds();
        break;
    case InterstitialAdsType::InterstitialHouseAd:
        // Without promotion the request ends silently; the check also guards the pointer used
        // after it.
        if (promotion_enabled()) QuenvoManagers::Instance()->ShowInterstitialAds();
        break;
    case InterstitialAdsType::FullScreenInterstitialHouseAd:
        if (promotion_enabled()) QuenvoManagers::Instance()->ShowFullScreenInterstitialAds();
        break;
    }
}

// The flags tell what is ready: a the mediated interstitial, b the house one, c the full-screen
// house one. The requested type wins if ready, and a house type tries the other house type before
// the mediated one. For example, InterstitialAd with a and b false and c true gives
// FullScreenInterstitialHouseAd. With nothing ready the source comes back unchanged, so the result
// does not prove that an advert is ready.
SDKManager::InterstitialAdsType SDKManager::FallbackAdType(InterstitialAdsType source, bool a, bool b, bool c) {
    using T = InterstitialAdsType;
    switch (source) {
    case T::InterstitialAd:
        return a ? T::InterstitialAd : b ? T::InterstitialHouseAd : c ? T::FullScreenInterstitialHouseAd : source;
    case T::InterstitialHouseAd:
        return b ? T::InterstitialHouseAd : c ? T::FullScreenInterstitialHouseAd : a ? T::InterstitialAd : source;
    case T::FullScreenInterstitialHouseAd:
        return c ? T::FullScreenInterstitialHouseAd : b ? T::InterstitialHouseAd : a ? T::InterstitialAd : source;
    }
    return source;
}

SDKManager::InterstitialAdsType SDKManager::CoinFlipHouseAdType(InterstitialAdsType chosen, bool b, bool c, int draw) {
    using T = InterstitialAdsType;
    // A draw of 51 keeps the choice. A draw of 50 swaps the two house types, provided the other
    // one is ready: a full-screen choice with b true becomes InterstitialHouseAd, and with b false
    // it stays.
    if (draw > 50) return chosen;
    if (chosen == T::FullScreenInterstitialHouseAd && b) return T::InterstitialHouseAd;
    if (chosen == T::InterstitialHouseAd && c) return T::FullScreenInterstitialHouseAd;
    return chosen;
}

SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
    // The three states are read once, so the fallback, the coin flip and the log line all work
    // from the same values.
    bool a = IsInterstitialAdReady();
    bool b = IsInterstitialHouseAdReady();
    bool c = IsFullScreenInterstitialHouseAdReady();
    InterstitialAdsType target = FallbackAdType(sourceAdType, a, b, c);
    // The flip comes after the fallback and concerns house types alone; a mediated result takes no
    // random draw.
    if (target == InterstitialAdsType::InterstitialHouseAd || target == InterstitialAdsType::FullScreenInterstitialHouseAd)
        target = CoinFlipHouseAdType(target, b, c, engine::Engine::current().random().range(0, 100));
    engine::log_info(engine::text::fmt("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> "
                                       "Time : {5}",
                                       a, b, c, InterstitialAdsTypeName(sourceAdType), InterstitialAdsTypeName(target),
                                       game_time()),
                     this);
    return target;
}

bool SDKManager::IsInterstitialAdReady() { return AdMediationManagers::IsInterstitialAdReady(); }

bool SDKManager::IsInterstitialHouseAdReady() {
    QuenvoManagers* m = QuenvoManagers::Instance();
    // A missing manager counts as not ready.
    return m && m->IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() {
    QuenvoManagers* m = QuenvoManagers::Instance();
    return m && m->IsPromotFullScreenInterstitialReady();
}

bool SDKManager::GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>&, std::string&) { return false; }

// --- rewarded video --------------------------------------------------------------------------

bool SDKManager::IsRewardAdReady() { return AdMediationManagers::IsRewardAdReady(); }

void SDKManager::WatchRewardAd(SDKComponent* target) {
    // Stored before the video is requested, so the completion callback finds it however soon it
    // comes. There is a single slot: a newer request replaces the earlier target.
    rewardResultMessTarget = target;
    AdMediationManagers* w = AdMediationManagers::Instance();
    if (!w) return;
    // The callback may outlive the hub, so it captures a reference and checks it when called.
    engine::Ref<SDKManager> self(this);
    w->ShowRewardAd([self] {
        if (SDKManager* hub = self.get()) hub->WatchRewardAdComplete();
    });
}

void SDKManager::WatchRewardAdComplete() {
    // The target may have been destroyed while the video played. In that case the hub logs an
    // error and no component is told of the reward.
    if (SDKComponent* target = rewardResultMessTarget.get()) target->OnRewardAdCompleted();
    else engine::log_error("Null Error rewardResultMessTarget" + game_time_text(), this);
}

// --- banners ------------------------------------------------------------------------------------

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) { return AdMediationManagers::IsBannerAdReady(options); }
bool SDKManager::IsBannerAdReady() { return AdMediationManagers::IsBannerAdReady(); }

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::log_info(engine::text::fmt("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", isAdmobBannerOpen, hide,
                                       game_time()),
                     this);
    // The switch blocks loading as well as showing, so with banners off no load request reaches
    // the mediation manager.
    if (!isAdmobBannerOpen) return;
    if (AdMediationManagers* w = AdMediationManagers::Instance()) w->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::log_info("ShowBanner : " + yes_no(isAdmobBannerOpen) + "--> Time :" + game_time_text(), this);
    if (!isAdmobBannerOpen) return;
    if (AdMediationManagers* w = AdMediationManagers::Instance()) w->ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    engine::log_info("HideBannerAd : --> Time :" + game_time_text(), this);
    // Reads the stored reference directly instead of calling Instance, and does nothing when there
    // is no manager. The banner switch is not tested, so a banner can still be hidden after
    // banners were turned off.
    if (AdMediationManagers* w = AdMediationManagers::_instance.get()) w->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::log_info("DestroyBannerAd : --> Time :" + game_time_text(), this);
    // Like HideBannerAd, this works whatever the banner switch says.
    if (AdMediationManagers* w = AdMediationManagers::_instance.get()) w->DestroyBannerAd();
}

void SDKManager::LockBanner(engine::GameObject* item) {
    // The lock is registered with the mediation manager first, then the house banner is hidden.
    // When the call comes from CheckPromotBannerState, the end of that function can show the house
    // banner again in the same pass.
    AdMediationManagers::LockBanner(item);
    if (QuenvoManagers* m = QuenvoManagers::Instance()) m->HideBannerAd();
}

void SDKManager::UnLockBanner(engine::GameObject* item) { AdMediationManagers::UnLockBanner(item); }

namespace {
std::string holder_text(const engine::Ref<engine::GameObject>& holder) {
    engine::GameObject* go = holder.get();
    return go ? go->name() : std::string(" null");
}
} // namespace

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::log_info("AddSpecialPromotBannerOption " + std::string(PromotBannerOptionName(target->promotBannerOption)) +
                         " --> Pre Special" + holder_text(specialPromotBannerOptionBanenr) + " --> Time " +
                         game_time_text(),
                     this);
    // The latest component with a real option becomes the holder; one set to None is logged and
    // leaves the present holder in place.
    if (target->promotBannerOption != PromotBannerOption::None) specialPromotBannerOptionBanenr = target->game_object();
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::log_info("RemoveSpecialPromotBannerOption " +
                         std::string(PromotBannerOptionName(target->promotBannerOption)) + " --> Pre Special" +
                         holder_text(specialPromotBannerOptionBanenr) + " --> Time " + game_time_text(),
                     this);
    engine::GameObject* holder = specialPromotBannerOptionBanenr.get();
    // Only the object that is the current holder may release it. A component whose place was taken
    // by a newer one therefore leaves that newer holder alone.
    if (holder && holder == target->game_object()) {
        // Unlocked while the holder is still known, then forgotten, so update stops passing it on.
        UnLockBanner(holder);
        specialPromotBannerOptionBanenr = nullptr;
    }
}

// Writes the wanted position and size into options and returns true when both already matched. If
// only the size differs, the size alone is rewritten and the result is false, which tells the
// caller to show the banner again.
bool SDKManager::CheckBannerOptions(AdBannerPosition position, Quenvo::PromotBannerType size,
                                    Quenvo::PromotBannerShowOptions& options) {
    bool unchanged = true;
    // Every position other than TOP becomes Botton.
    auto house_position =
        position == AdBannerPosition::TOP ? Quenvo::PromotBannerPosition::Top : Quenvo::PromotBannerPosition::Botton;
    if (options.Position != house_position) {
        options.Position = house_position;
        unchanged = false;
    }
    if (options.Size != size) {
        options.Size = size;
        unchanged = false;
    }
    return unchanged;
}

// Decides whether the house banner should be on screen now. It runs each frame, so each path
// either hides the banner only if it is showing or shows it only if something changed.
void SDKManager::CheckPromotBannerState(engine::GameObject* specialitem) {
    SDKManager* hub = instance.get();
    // No hub, banners switched off or no banner wanted: each of these alone is enough to take the
    // house banner away.
    if (!hub || !hub->isAdmobBannerOpen || !AdMediationManagers::IsWantShowShowBanner()) {
        hide_house_banner_if_showing();
        return;
    }
    QuenvoManagers* house = QuenvoManagers::Instance();
    // While the network banner is still loading this whole block is skipped, so a house banner can
    // fill the gap without a special item or a lock.
    if (!AdMediationManagers::IsWaitingLoadingBanner()) {
        // The network banner is loaded or locked.
        if (!specialitem) {
            // Without a special item nothing asks for a house banner in place of the network one.
            hide_house_banner_if_showing();
            return;
        }
        if (!house || !house->IsPromotBannerReady()) {
            // The house side has nothing to show, so the item gives up its lock before leaving.
            UnLockBanner(specialitem);
            hide_house_banner_if_showing();
            return;
        }
        // With no lock held the item takes one and goes on to show the house banner. If locks
        // exist but the item is not among those waited for, the house banner gives way.
        if (!AdMediationManagers::HasLockByItems()) {
            LockBanner(specialitem);
        } else if (!AdMediationManagers::IsWaitingBySpecialItem(specialitem)) {
            hide_house_banner_if_showing();
            return;
        }
    }
    // The house banner takes the network banner's place and size.
    bool unchanged = CheckBannerOptions(AdMediationManagers::preBannerPosition(), AdMediationManagers::preBannerSize(),
                                        QuenvoManagers::preBannerShowOptions);
    // Without the first test the same banner would be requested again each frame. The manager is
    // checked here because the loading path arrives without having tested it.
    if ((!unchanged || !QuenvoManagers::IsInShowingBanner()) && house && house->IsPromotBannerReady())
        house->ShowBannerAd();
}

// Passes null when no special item is registered or its object is gone, which
// CheckPromotBannerState treats as no special request.
void SDKManager::update() { CheckPromotBannerState(specialPromotBannerOptionBanenr.get()); }
