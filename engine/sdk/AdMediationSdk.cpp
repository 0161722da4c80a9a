/*
 * Simulates an advert network with two lists: timers that change state when due, and a queue of
 * event deliveries. Calls from the game are logged in calls_ and change flags at once; loads and
 * shows also schedule timers or post events. advance(), hooked to the start of the frame, runs the
 * due timers, which set flags and post in turn. Listeners hear of it only when deliver_pending()
 * runs, so a flag can change before its event arrives.
 */
#include "engine/sdk/AdMediationSdk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/sdk/AdBannerView.h"

namespace engine {

const char* ad_banner_size_name(AdBannerSize size) { return size == AdBannerSize::Banner ? "Banner" : "Smart"; }
const char* ad_banner_place_name(AdBannerPlace place) { return place == AdBannerPlace::Top ? "Top" : "Bottom"; }

AdMediationSdk::AdMediationSdk(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::BeginFrame, [this] { advance(); });
}

double AdMediationSdk::now() const { return engine_.time().realtime_since_startup(); }

void AdMediationSdk::after(double seconds, int kind, std::function<void()> action) {
    timers_.push_back({now() + std::max(0.0, seconds), std::move(action), kind});
}

void AdMediationSdk::cancel(int kind) {
    std::erase_if(timers_, [kind](const Timer& t) { return t.kind == kind; });
}

bool AdMediationSdk::scheduled(int kind) const {
    return std::any_of(timers_.begin(), timers_.end(), [kind](const Timer& t) { return t.kind == kind; });
}

void AdMediationSdk::advance() {
    double t = now();
    // Timers due now run in due order; the ones they add wait for a later frame.
    std::vector<Timer> due;
    // Due timers leave timers_ before any action runs, because an action may call after(), and
    // growing the vector during the walk would invalidate the iterator.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (t + 1e-9 >= it->due) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // timers_ is in order of insertion, not of due time: after a long frame, a timer due at 11.5
    // must still run before one due at 12.0 that was added earlier.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (auto& timer : due) timer.action();
}

void AdMediationSdk::post(std::function<void()> delivery) { queue_.push_back(std::move(delivery)); }

void AdMediationSdk::deliver_pending() {
    // Emptying the queue first makes an event posted by a listener wait for the next call instead
    // of changing the vector being walked.
    auto batch = std::move(queue_);
    queue_.clear();
    for (auto& d : batch) d();
}

// Matches the whole recorded text, arguments included: "load_banner" does not count "load_banner
// Smart Bottom".
int AdMediationSdk::count_calls(const std::string& call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

// --- initialisation and settings -------------------------------------------------

void AdMediationSdk::init(const std::string& app_key, const std::vector<std::string>& ad_units) {
    record("init " + app_key + " " + text::join(ad_units, ","));
    initialised_ = true;
    app_key_ = app_key;
    ad_units_ = ad_units;
    bool rewarded = std::find(ad_units.begin(), ad_units.end(), "rewardedvideo") != ad_units.end();
    // A repeated init neither adds a second countdown nor starts one when a video is already
    // available.
    if (rewarded && !rewarded_available_ && !scheduled(kRewardedReload)) {
        after(ready_delay, kRewardedReload, [this] {
            rewarded_available_ = true;
            post([this] { rewarded_video_availability_changed.invoke(true); });
        });
    }
}

void AdMediationSdk::init(const std::string& app_key) {
    // Without a list the SDK starts every unit it knows.
    init(app_key, {"rewardedvideo", "interstitial", "banner"});
}

void AdMediationSdk::set_client_side_callbacks(bool on) { record(std::string("client_side_callbacks ") + text::to_text(on)); }
void AdMediationSdk::validate_integration() { record("validate_integration"); }
void AdMediationSdk::set_adapters_debug(bool on) { record(std::string("adapters_debug ") + text::to_text(on)); }
void AdMediationSdk::set_user_id(const std::string& id) { record("user_id " + id); }
void AdMediationSdk::on_application_pause(bool paused) { record(std::string("pause ") + text::to_text(paused)); }

// --- banner --------------------------------------------------------------------------

void AdMediationSdk::load_banner(AdBannerSize size, AdBannerPlace place) {
    record(std::string("load_banner ") + ad_banner_size_name(size) + " " + ad_banner_place_name(place));
    banner_requested_ = true;
    banner_loaded_ = false;
    banner_hidden_ = false;
    banner_size_ = size;
    banner_place_ = place;
    if (!banner_view_) banner_view_ = AdBannerView::Create()->game_object();
    // A new request restarts the wait: with a delay of 1.5, loads at 10.0 and 11.0 give one
    // banner_loaded, due at 12.5.
    cancel(kBannerLoad);
    after(ready_delay, kBannerLoad, [this] {
        banner_loaded_ = true;
        post([this] { banner_loaded.invoke(); });
    });
}

void AdMediationSdk::display_banner() {
    record("display_banner");
    banner_hidden_ = false;
}

// Also holds during a load: the flag survives the timer, so the banner finishes loading unseen
// until display_banner() or a new load_banner() clears it.
void AdMediationSdk::hide_banner() {
    record("hide_banner");
    banner_hidden_ = true;
}

void AdMediationSdk::destroy_banner() {
    record("destroy_banner");
    // Without this a pending load would bring the banner back. The view object stays for the next
    // request; its strip switches off because banner_loaded_ is false.
    cancel(kBannerLoad);
    banner_requested_ = false;
    banner_loaded_ = false;
    banner_hidden_ = false;
}

// --- interstitial ----------------------------------------------------------------------

void AdMediationSdk::load_interstitial() {
    record("load_interstitial");
    // A request while one is ready or on its way adds no second timer or event.
    if (interstitial_ready_ || scheduled(kInterstitialLoad)) return;
    after(ready_delay, kInterstitialLoad, [this] {
        interstitial_ready_ = true;
        post([this] { interstitial_ready.invoke(); });
    });
}

void AdMediationSdk::show_interstitial() {
    record("show_interstitial");
    if (!interstitial_ready_ || showing_interstitial_) {
        post([this] { interstitial_show_failed.invoke(AdError{509, "No ads to show"}); });
        return;
    }
    // The flags change now, ahead of the events, so another show before the close fails with 509.
    interstitial_ready_ = false;
    showing_interstitial_ = true;
    post([this] {
        interstitial_opened.invoke();
        interstitial_show_succeeded.invoke();
    });
    after(interstitial_time, kInterstitialClose, [this] {
        showing_interstitial_ = false;
        post([this] { interstitial_closed.invoke(); });
    });
}

// --- rewarded video ----------------------------------------------------------------------

void AdMediationSdk::show_rewarded_video() {
    record("show_rewarded_video");
    if (!rewarded_available_ || showing_rewarded_) {
        post([this] { rewarded_video_show_failed.invoke(AdError{509, "No ads to show"}); });
        return;
    }
    rewarded_available_ = false;
    showing_rewarded_ = true;
    post([this] {
        rewarded_video_availability_changed.invoke(false);
        rewarded_video_opened.invoke();
        rewarded_video_started.invoke();
    });
    // With the default times, a show at 20.0 pays at 25.0 and the reload is due at 26.5, or later
    // if the paying frame comes late, since its delay counts from this action.
    after(reward_time, kRewardedPay, [this] {
        showing_rewarded_ = false;
        // Copied at payment, so changing reward_placement before the delivery does not alter this
        // reward.
        AdPlacement placement = reward_placement;
        post([this, placement] {
            rewarded_video_ended.invoke();
            rewarded_video_rewarded.invoke(placement);
            rewarded_video_closed.invoke();
        });
        after(ready_delay, kRewardedReload, [this] {
            rewarded_available_ = true;
            post([this] { rewarded_video_availability_changed.invoke(true); });
        });
    });
}

} // namespace engine
