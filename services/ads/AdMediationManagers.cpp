/*
 * Keeps one wrapper object between the game and the advert-mediation SDK. Waking it claims the
 * shared instance, starts the SDK, hooks its events and begins loading an interstitial and a
 * banner. From then on requests go down to the SDK and the outcomes come back through the event
 * handlers, which update the banner flags, start new loads or run the reward callback. The
 * banner's wish, load state and options are static, and queries combine them with the wrapper's
 * lock list: a banner counts as showing when it is wanted, loaded and not locked.
 */
#include "services/ads/AdMediationManagers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/resources/Resources.h"

// Each quoted name is separate from the C++ identifier beside it, so renaming a member in code
// does not change the name it is registered under.
ENGINE_CLASS(AdMediationManagers, engine::Behaviour, "AdMediationManagers") {
    c.field("appKey", &AdMediationManagers::appKey);
    c.field("autoRefetchWhileFetchFail", &AdMediationManagers::autoRefetchWhileFetchFail);
    c.field("showDebugLog", &AdMediationManagers::showDebugLog);
    c.field("inited", &AdMediationManagers::inited);
    c.method("FetchAds", &AdMediationManagers::FetchAds);
    c.method("FetchIntrstitialAd", &AdMediationManagers::FetchIntrstitialAd);
    c.method("FetchBannerAd", &AdMediationManagers::FetchBannerAd);
    c.method("HideBannerAd", &AdMediationManagers::HideBannerAd);
    c.method("DestroyBannerAd", &AdMediationManagers::DestroyBannerAd);
    c.method("ShowInterstitialAds", &AdMediationManagers::ShowInterstitialAds);
    c.method("ShowInterstitialHouseAd", &AdMediationManagers::ShowInterstitialHouseAd);
    c.method("validateIntegration", &AdMediationManagers::validateIntegration);
}

bool AdMediationManagers::isBannerWantShowNow = false;
// Goes with preBannerShowOptions: it tells whether the banner of exactly those options has loaded.
// Code that changes the options must clear it.
bool AdMediationManagers::bannerLoaded = false;
BannerShowOptions AdMediationManagers::preBannerShowOptions;
engine::Ref<AdMediationManagers> AdMediationManagers::_instance;
// Permits a single attempt to create the wrapper from its template.
bool AdMediationManagers::firstInit = true;

namespace {
// Puts the statics back to their starting values. A new static member needs a line here too, or
// its value survives the reset.
engine::StaticReset reset_ad_mediation([] {
    AdMediationManagers::isBannerWantShowNow = false;
    AdMediationManagers::bannerLoaded = false;
    AdMediationManagers::preBannerShowOptions = BannerShowOptions();
    AdMediationManagers::_instance = nullptr;
    AdMediationManagers::firstInit = true;
});

engine::AdMediationSdk& sdk() { return engine::Engine::current().service<engine::AdMediationSdk>(); }

// With the label "BannerAdLoadFailedEvent, code: ", code 5 and description "no fill" this gives
// "BannerAdLoadFailedEvent, code: 5, description : no fill".
std::string error_text(const char* code_label, const engine::AdError& e) {
    return std::string(code_label) + std::to_string(e.code) + ", description : " + e.description;
}

bool same_item(const engine::Ref<engine::GameObject>& r, const engine::GameObject* item) {
    return r.refers_to(item);
}
} // namespace

// --- creation ------------------------------------------------------------------------

AdMediationManagers* AdMediationManagers::Instance() {
    if (!_instance) {
        // The wrapper found here may not have run awake yet. InitMediation allows for that by
        // accepting an _instance that is already the object itself.
        if (auto* found = engine::find_object_of_type<AdMediationManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        // Cleared before the load, so a missing template is not tried again on later calls, and a
        // nested call to Instance() cannot create a second copy. After a failed attempt Instance()
        // can return null, which is why callers test the result; later calls still search for an
        // existing wrapper.
        firstInit = false;
        if (engine::GameObject* t = engine::Engine::current().resources().load_template(GetTargetName())) {
            engine::GameObject* go = engine::instantiate(*t);
            if (auto* wrapper = go->get_component<AdMediationManagers>()) {
                _instance = wrapper;
                RenameInstance();
            }
        }
    }
    return _instance.get();
}

void AdMediationManagers::RenameInstance() {
    if (AdMediationManagers* w = _instance.get()) w->game_object()->set_name(GetTargetName());
}

void AdMediationManagers::awake() {
    // A rejected duplicate must stop here, or it would start loads of its own while its object is
    // being destroyed.
    if (!InitMediation()) return;
    FetchIntrstitialAd();
    FetchBannerAd();
}

bool AdMediationManagers::InitMediation() {
    // Two cases are turned away: a wrapper that has already been initialised, and one that wakes
    // while another holds _instance. The whole game object goes, not just the component.
    if (inited || (_instance && _instance.get() != this)) {
        engine::destroy(game_object());
        return false;
    }
    inited = true;
    // Must be set before awake starts fetching: FetchBannerAd reaches Instance(), which would
    // otherwise go searching for a wrapper.
    _instance = this;
    // Keeps the object across scene changes, so the event subscriptions and the lock list last as
    // long as the wrapper.
    engine::dont_destroy_on_load(game_object());
    // The receiver is created as a child of the wrapper and before the SDK is initialised. Without
    // a template the start goes on, with just the error logged.
    if (engine::GameObject* t = mediationEventsTemplate.get()) {
        engine::GameObject* receiver = engine::instantiate(*t, transform(), false);
        receiver->transform()->set_local_position(engine::Vector3(0, 0, 0));
        receiver->transform()->set_local_rotation(engine::math::kIdentity);
    } else
        engine::log_error("AdMediationManagers has no event receiver: advert events will not arrive", this);
    auto& s = sdk();
    s.set_client_side_callbacks(true);
    Append("AdvertiserId : " + s.advertiser_id());
    Append("Engine Version : " + engine::application().engine_version);
    Append("Init Mediation Start");
    s.init(appKey, {"rewardedvideo", "interstitial", "banner"});
    AddListenerEvents();
    if (showDebugLog) s.set_adapters_debug(true);
    return true;
}

void AdMediationManagers::Subscriptions::clear() {
    // The list is emptied after the removers have run, so a second call does nothing.
    for (auto& remove : removers) remove();
    removers.clear();
}

void AdMediationManagers::AddListenerEvents() {
    auto& s = sdk();
    // The handlers hold this reference instead of a raw pointer and look it up at each event, so
    // an event that comes after the wrapper is gone is dropped.
    engine::Ref<AdMediationManagers> self(this);
    auto& subs = subscriptions_.removers;
    // Each handler reaches the wrapper only while it lives; on_destroy removes them.
    auto add0 = [&](engine::Event<>& ev, void (AdMediationManagers::*fn)()) {
        auto id = ev.add_listener([self, fn] {
            if (auto* w = self.get()) (w->*fn)();
        });
        // The remover captures the SDK's own event by reference, not the local parameter, so it
        // stays usable after this method returns. It relies on the SDK service still existing when
        // the wrapper is destroyed.
        subs.push_back([&ev, id] { ev.remove_listener(id); });
    };
    auto add_error = [&](engine::Event<const engine::AdError&>& ev,
                         void (AdMediationManagers::*fn)(const engine::AdError&)) {
        auto id = ev.add_listener([self, fn](const engine::AdError& e) {
            if (auto* w = self.get()) (w->*fn)(e);
        });
        subs.push_back([&ev, id] { ev.remove_listener(id); });
    };
    auto add_placement = [&](engine::Event<const engine::AdPlacement&>& ev,
                             void (AdMediationManagers::*fn)(const engine::AdPlacement&)) {
        auto id = ev.add_listener([self, fn](const engine::AdPlacement& p) {
            if (auto* w = self.get()) (w->*fn)(p);
        });
        subs.push_back([&ev, id] { ev.remove_listener(id); });
    };
    add0(s.banner_loaded, &AdMediationManagers::BannerAdLoadedEvent);
    add_error(s.banner_load_failed, &AdMediationManagers::BannerAdLoadFailedEvent);
    add0(s.banner_clicked, &AdMediationManagers::BannerAdClickedEvent);
    add0(s.banner_screen_presented, &AdMediationManagers::BannerAdScreenPresentedEvent);
    add0(s.banner_screen_dismissed, &AdMediationManagers::BannerAdScreenDismissedEvent);
    add0(s.banner_left_application, &AdMediationManagers::BannerAdLeftApplicationEvent);
    add0(s.interstitial_ready, &AdMediationManagers::InterstitialAdReadyEvent);
    add0(s.interstitial_show_succeeded, &AdMediationManagers::InterstitialAdShowSucceededEvent);
    add_error(s.interstitial_show_failed, &AdMediationManagers::InterstitialAdShowFailEvent);
    add0(s.interstitial_clicked, &AdMediationManagers::InterstitialAdClickedEvent);
    add_error(s.interstitial_load_failed, &AdMediationManagers::InterstitialAdLoadFailedEvent);
    add0(s.interstitial_opened, &AdMediationManagers::InterstitialAdOpenedEvent);
    add0(s.interstitial_closed, &AdMediationManagers::InterstitialAdClosedEvent);
    add0(s.interstitial_rewarded, &AdMediationManagers::InterstitialAdRewardedEvent);
    add_placement(s.rewarded_video_rewarded, &AdMediationManagers::RewardedVideoAdRewardedEvent);
    add_error(s.rewarded_video_show_failed, &AdMediationManagers::RewardedVideoAdShowFailedEvent);
    add_placement(s.rewarded_video_clicked, &AdMediationManagers::RewardedVideoAdClickedEvent);
    add0(s.rewarded_video_opened, &AdMediationManagers::RewardedVideoAdOpenedEvent);
    add0(s.rewarded_video_closed, &AdMediationManagers::RewardedVideoAdClosedEvent);
    // Subscribed by hand because its bool argument fits none of the three helpers. It needs its
    // own remover just the same, or on_destroy would leave it registered.
    auto id = s.rewarded_video_availability_changed.add_listener([self](bool available) {
        if (auto* w = self.get()) w->RewardedVideoAvailabilityChangedEvent(available);
    });
    subs.push_back([&ev = s.rewarded_video_availability_changed, id] { ev.remove_listener(id); });
    add0(s.rewarded_video_started, &AdMediationManagers::RewardedVideoAdStartedEvent);
    add0(s.rewarded_video_ended, &AdMediationManagers::RewardedVideoAdEndedEvent);
}

// A rejected duplicate has nothing to remove, as InitMediation returns before it subscribes. The
// static banner state is left alone, so destroying a duplicate does not disturb the live wrapper.
void AdMediationManagers::on_destroy() { subscriptions_.clear(); }

void AdMediationManagers::on_application_pause(bool paused) {
    Append(std::string("OnApplicationPause : ") + engine::text::to_text(paused));
    sdk().on_application_pause(paused);
}

// --- logging ---------------------------------------------------------------------------

void AdMediationManagers::Append(const std::string& text) {
    // Turning showDebugLog off silences additionLogInfo as well as the engine log.
    if (!showDebugLog) return;
    // The text "HideBannerAd:" gives a line that starts "AdMediationManagers.HideBannerAd: -->
    // Time:", followed by the seconds since startup.
    std::string line = engine::text::fmt(
        "{0}.{1} --> Time:{2}", GetTargetName(), text,
        static_cast<float>(engine::Engine::current().time().realtime_since_startup()));
    engine::log_info(line, this);
    if (additionLogInfo.listener_count() > 0) additionLogInfo.invoke(line);
}

// --- banner ------------------------------------------------------------------------------

bool AdMediationManagers::IsBannerAdReady() { return IsBannerAdReady(preBannerShowOptions); }

bool AdMediationManagers::IsBannerAdReady(const BannerShowOptions& options) {
    // Called for its side effect: the first query may find or create the wrapper. The returned
    // pointer is not needed because the state read below is static.
    Instance();
    // A loaded banner with another position or size does not count as ready, since showing the
    // requested one would need a reload.
    return preBannerShowOptions == options && bannerLoaded;
}

bool AdMediationManagers::IsWaitingLoadingBanner() {
    AdMediationManagers* w = Instance();
    // Differs from IsInShowingBanner just in the readiness test, so the two are never true
    // together. While a lock is held both are false, even if the banner is wanted. Without a
    // wrapper there is no lock list, and the banner counts as unlocked.
    return isBannerWantShowNow && !IsBannerAdReady() && !(w && w->CheckIsLockBanner());
}

bool AdMediationManagers::IsInShowingBanner() {
    AdMediationManagers* w = Instance();
    return isBannerWantShowNow && IsBannerAdReady() && !(w && w->CheckIsLockBanner());
}

bool AdMediationManagers::HasLockByItems() {
    AdMediationManagers* w = Instance();
    return w && w->CheckIsLockBanner();
}

bool AdMediationManagers::IsWaitingBySpecialItem(engine::GameObject* item) {
    AdMediationManagers* w = Instance();
    return isBannerWantShowNow && w && w->CheckIsOnlyLockBySpecialItem(item);
}

void AdMediationManagers::LockBanner(engine::GameObject* item) {
    AdMediationManagers* w = Instance();
    if (!w) return;
    auto& list = w->lockBannerItems;
    // An object holds at most one lock however often it asks, so a single UnLockBanner releases
    // it. Locks are not counted.
    if (std::any_of(list.begin(), list.end(), [item](const auto& r) { return same_item(r, item); })) return;
    // Goes straight to the SDK and not through HideBannerAd, which would clear
    // isBannerWantShowNow. The wish has to survive the lock so that UnLockBanner knows to bring
    // the banner back.
    sdk().hide_banner();
    list.emplace_back(item);
}

void AdMediationManagers::UnLockBanner(engine::GameObject* item) {
    // Reads _instance directly: releasing a lock should not create a wrapper, and without one
    // there is no lock to release.
    AdMediationManagers* w = _instance.get();
    if (!w) return;
    auto& list = w->lockBannerItems;
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& r) { return same_item(r, item); });
    if (it == list.end()) return;
    list.erase(it);
    // Destroyed holders still count here; they stop counting once pruned.
    if (isBannerWantShowNow && list.empty()) w->ShowBannerAd();
}

bool AdMediationManagers::CheckIsLockBanner() {
    // Pruning comes first because an object destroyed while holding a lock can no longer release
    // it and would keep the banner hidden.
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

bool AdMediationManagers::CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const {
    // True when the list has exactly one entry and it is this item. With two holders, A and B, it
    // is false for both; once B releases its lock it becomes true for A.
    return item && lockBannerItems.size() == 1 && same_item(lockBannerItems.front(), item);
}

void AdMediationManagers::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

void AdMediationManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdMediationManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    if (IsBannerAdReady()) return;
    // Loading goes through ShowBannerAd, which sets isBannerWantShowNow, so the old wish is saved
    // first. If it was false, HideBannerAd puts it back and hides the banner while the load goes
    // on; if it was true, the banner stays wanted.
    bool wanted = isBannerWantShowNow;
    ShowBannerAd(preBannerShowOptions);
    if (!wanted) HideBannerAd();
}

void AdMediationManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
    // With hide set, this preloads: the options are recorded and the load is started, then the
    // wish to show is withdrawn. A later ShowBannerAd with equal options can display the banner at
    // once if it has loaded by then.
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void AdMediationManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void AdMediationManagers::ShowBannerAd(const BannerShowOptions& requested) {
    BannerShowOptions options = requested;  // the argument may be preBannerShowOptions itself
    isBannerWantShowNow = true;
    Append("Show Banner Ad:" + options.GetOptionsInfo());
    // Both conditions are needed to reuse the banner. Changed options take the reload branch, and
    // so does a repeated request while the first load is still pending, because bannerLoaded is
    // false until the SDK reports success.
    if (bannerLoaded && options == preBannerShowOptions) {
        sdk().display_banner();
    } else {
        Append("DestroyBannerAd To Reload:Banner Loaded " + engine::text::to_text(bannerLoaded) + " --> PreOption :" +
               preBannerShowOptions.GetOptionsInfo() + " --> now Option " + options.GetOptionsInfo());
        sdk().destroy_banner();
        // The banner of the old options is gone: the new one is ready only once it has loaded.
        bannerLoaded = false;
        // The new options are stored before the load, as the size and place passed to the SDK are
        // read from them and later readiness checks compare against them.
        preBannerShowOptions.Position = options.Position;
        preBannerShowOptions.Size = options.Size;
        sdk().load_banner(preBannerShowOptions.GetBannerSize(), preBannerShowOptions.GetBannerPlace());
    }
    // Runs after both branches, so neither displaying nor loading can override a lock. The wish
    // stays set for when the lock is released.
    if (CheckIsLockBanner()) sdk().hide_banner();
}

void AdMediationManagers::HideBannerAd() {
    // bannerLoaded is kept, so showing the same options again needs no reload. DestroyBannerAd
    // clears it too, which forces one.
    isBannerWantShowNow = false;
    Append("HideBannerAd:");
    sdk().hide_banner();
}

void AdMediationManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    isBannerWantShowNow = false;
    bannerLoaded = false;
    sdk().destroy_banner();
}

// --- interstitial and rewarded video ---------------------------------------------------

bool AdMediationManagers::IsInterstitialAdReady() {
    Instance();
    return sdk().is_interstitial_ready();
}

bool AdMediationManagers::IsRewardAdReady() {
    Instance();
    return sdk().is_rewarded_video_available();
}

void AdMediationManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    sdk().load_interstitial();
}

void AdMediationManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    // If nothing is ready, this call shows no advert; it requests a load that a later call can
    // use.
    if (sdk().is_interstitial_ready()) sdk().show_interstitial();
    else FetchIntrstitialAd();
}

void AdMediationManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

void AdMediationManagers::ShowRewardAd(std::function<void()> callback) {
    // Stored before the video is shown, so the completion event finds it. The reward event runs
    // it; a failed show or a closed video is merely logged and leaves it in place.
    rewardVideoCompleteCallBack = std::move(callback);
    bool available = sdk().is_rewarded_video_available();
    Append("ShowRewardVideo : " + engine::text::to_text(available));
    if (available) sdk().show_rewarded_video();
}

void AdMediationManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // The callback is moved out and the member cleared before it runs. A repeated reward event
    // then finds nothing to call, and a callback that itself calls ShowRewardAd can store a new
    // completion without it being wiped afterwards.
    auto callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    callback();
}

void AdMediationManagers::validateIntegration() {
    Append("validateIntegration");
    sdk().validate_integration();
}

// --- SDK events ------------------------------------------------------------------------------

void AdMediationManagers::BannerAdLoadedEvent() {
    Append("BannerAdLoadedEvent:" + preBannerShowOptions.GetOptionsInfo());
    bannerLoaded = true;
    // A lock may have been taken while the load was under way, so it is checked again once the
    // banner arrives.
    if (CheckIsLockBanner()) sdk().hide_banner();
}

void AdMediationManagers::BannerAdLoadFailedEvent(const engine::AdError& error) {
    Append(error_text("BannerAdLoadFailedEvent, code: ", error));
    // Must come before the refetch: FetchBannerAd returns early when the banner still counts as
    // ready.
    bannerLoaded = false;
    if (autoRefetchWhileFetchFail) FetchBannerAd();
}

void AdMediationManagers::BannerAdClickedEvent() { Append("BannerAdClickedEvent"); }
void AdMediationManagers::BannerAdScreenPresentedEvent() { Append("BannerAdScreenPresentedEvent"); }
void AdMediationManagers::BannerAdScreenDismissedEvent() { Append("BannerAdScreenDismissedEvent"); }
void AdMediationManagers::BannerAdLeftApplicationEvent() { Append("BannerAdLeftApplicationEvent"); }
void AdMediationManagers::InterstitialAdReadyEvent() { Append("InterstitialAdReadyEvent"); }
void AdMediationManagers::InterstitialAdShowSucceededEvent() { Append("InterstitialAdShowSucceededEvent"); }

void AdMediationManagers::InterstitialAdShowFailEvent(const engine::AdError& error) {
    Append(error_text("InterstitialAdShowFailEvent, code :  ", error));
    // Loads a replacement whatever autoRefetchWhileFetchFail says; that switch governs failed
    // loads, not failed shows.
    FetchIntrstitialAd();
}

void AdMediationManagers::InterstitialAdClickedEvent() { Append("InterstitialAdClickedEvent"); }

void AdMediationManagers::InterstitialAdLoadFailedEvent(const engine::AdError& error) {
    Append(error_text("InterstitialAdLoadFailedEvent, code: ", error));
    // With the switch off, the next load waits for another trigger, such as FetchAds or
    // ShowInterstitialAds.
    if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
}

void AdMediationManagers::InterstitialAdOpenedEvent() { Append("InterstitialAdOpenedEvent"); }

void AdMediationManagers::InterstitialAdClosedEvent() {
    Append("InterstitialAdClosedEvent");
    // The shown interstitial is used up, so the next one is loaded now to be ready for the
    // following request.
    FetchIntrstitialAd();
}

void AdMediationManagers::InterstitialAdRewardedEvent() { Append("InterstitialAdRewardedEvent"); }

void AdMediationManagers::RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement) {
    Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.reward_amount) +
           " name = " + placement.reward_name);
    // The SDK's reward event, not the closing of the video, is what completes the request. The
    // amount and name are logged and not passed to the callback.
    CompleteRewardVideo();
}

void AdMediationManagers::RewardedVideoAdShowFailedEvent(const engine::AdError& error) {
    Append(error_text("RewardedVideoAdShowFailedEvent, code :  ", error));
}

void AdMediationManagers::RewardedVideoAdClickedEvent(const engine::AdPlacement& placement) {
    Append("RewardedVideoAdClickedEvent, name = " + placement.reward_name);
}

void AdMediationManagers::RewardedVideoAdOpenedEvent() { Append("RewardedVideoAdOpenedEvent"); }
void AdMediationManagers::RewardedVideoAdClosedEvent() { Append("RewardedVideoAdClosedEvent"); }

void AdMediationManagers::RewardedVideoAvailabilityChangedEvent(bool available) {
    Append("RewardedVideoAvailabilityChangedEvent, value = " + engine::text::to_text(available));
}

void AdMediationManagers::RewardedVideoAdStartedEvent() { Append("RewardedVideoAdStartedEvent"); }
void AdMediationManagers::RewardedVideoAdEndedEvent() { Append("RewardedVideoAdEndedEvent"); }
