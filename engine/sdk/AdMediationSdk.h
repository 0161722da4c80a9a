#pragma once
// Stand-in for the advert-mediation SDK. The game initialises it with an app
// key and its ad units, then loads and shows a banner, interstitials and
// rewarded videos and hears back through 22 events.
//
// Headless it simulates a network: a requested banner or interstitial becomes
// ready `ready_delay` seconds of real time after the request, a rewarded video
// becomes available that long after initialisation (and again after each
// showing), a shown rewarded video pays its reward after `reward_time`, and a
// shown interstitial is closed by the "player" after `interstitial_time`.
//
// Events are queued and delivered on the main thread by the event-receiver
// component (AdMediationEventReceiver) in its each-frame step, as the real SDK
// delivers them through its receiver object; without a receiver they wait.
// Tests set readiness directly, raise events through post() or invoke the
// events themselves, and read what the SDK was asked in calls().

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class AdBannerSize { Banner, Smart };
enum class AdBannerPlace { Top, Bottom };

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string placement_name = "DefaultRewardedVideo";
    std::string reward_name = "Coins";
    int reward_amount = 1;
};

class AdMediationSdk : public Service {
public:
    explicit AdMediationSdk(Engine& engine);

    // --- the game's side
    void init(const std::string& app_key, const std::vector<std::string>& ad_units);
    void init(const std::string& app_key);
    void set_client_side_callbacks(bool on);
    const std::string& advertiser_id() const { return advertiser_id_; }
    void validate_integration();
    void set_adapters_debug(bool on);
    void set_user_id(const std::string& id);
    void on_application_pause(bool paused);

    void load_banner(AdBannerSize size, AdBannerPlace place);
    void display_banner();
    void hide_banner();
    void destroy_banner();

    void load_interstitial();
    bool is_interstitial_ready() const { return interstitial_ready_; }
    void show_interstitial();

    bool is_rewarded_video_available() const { return rewarded_available_; }
    void show_rewarded_video();

    // --- events (delivered on the main thread by the receiver)
    Event<> banner_loaded;
    Event<const AdError&> banner_load_failed;
    Event<> banner_clicked;
    Event<> banner_screen_presented;
    Event<> banner_screen_dismissed;
    Event<> banner_left_application;
    Event<> interstitial_ready;
    Event<> interstitial_show_succeeded;
    Event<const AdError&> interstitial_show_failed;
    Event<> interstitial_clicked;
    Event<const AdError&> interstitial_load_failed;
    Event<> interstitial_opened;
    Event<> interstitial_closed;
    Event<> interstitial_rewarded;
    Event<const AdPlacement&> rewarded_video_rewarded;
    Event<const AdError&> rewarded_video_show_failed;
    Event<const AdPlacement&> rewarded_video_clicked;
    Event<> rewarded_video_opened;
    Event<> rewarded_video_closed;
    Event<bool> rewarded_video_availability_changed;
    Event<> rewarded_video_started;
    Event<> rewarded_video_ended;

    // --- the simulated network (seconds of real time)
    double ready_delay = 1.5;
    double reward_time = 5.0;
    double interstitial_time = 3.0;
    AdPlacement reward_placement;

    // --- state, for tests and the app
    bool initialised() const { return initialised_; }
    const std::string& app_key() const { return app_key_; }
    const std::vector<std::string>& ad_units() const { return ad_units_; }
    bool banner_requested() const { return banner_requested_; }
    bool banner_loaded_now() const { return banner_loaded_; }
    bool banner_visible() const { return banner_loaded_ && !banner_hidden_; }
    AdBannerSize banner_size() const { return banner_size_; }
    AdBannerPlace banner_place() const { return banner_place_; }
    bool showing_interstitial() const { return showing_interstitial_; }
    bool showing_rewarded_video() const { return showing_rewarded_; }
    // Every call of the game's side, in order ("init a1b2c3d4 rewardedvideo,interstitial,banner",
    // "load_banner Smart Bottom", "show_interstitial", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    int count_calls(const std::string& call) const;

    // --- controls for tests
    void set_interstitial_ready(bool ready) { interstitial_ready_ = ready; }
    void set_rewarded_video_available(bool available) { rewarded_available_ = available; }
    // Queues an event delivery for the receiver.
    void post(std::function<void()> delivery);
    // Delivers every queued event now (the receiver calls it each frame).
    void deliver_pending();
    std::size_t pending_events() const { return queue_.size(); }

private:
    struct Timer {
        double due;
        std::function<void()> action;
        int kind;
    };
    enum TimerKind { kBannerLoad = 1, kInterstitialLoad, kRewardedReload, kRewardedPay, kInterstitialClose };
    void after(double seconds, int kind, std::function<void()> action);
    void cancel(int kind);
    bool scheduled(int kind) const;
    void advance();
    void record(std::string call) { calls_.push_back(std::move(call)); }
    double now() const;

    Engine& engine_;
    Ref<GameObject> banner_view_;  // the banner on screen (AdBannerView)
    std::string advertiser_id_ = "00000000-0000-4000-8000-0000000ad1d5";
    bool initialised_ = false;
    std::string app_key_;
    std::vector<std::string> ad_units_;
    bool banner_requested_ = false;
    bool banner_loaded_ = false;
    bool banner_hidden_ = false;
    AdBannerSize banner_size_ = AdBannerSize::Smart;
    AdBannerPlace banner_place_ = AdBannerPlace::Top;
    bool interstitial_ready_ = false;
    bool showing_interstitial_ = false;
    bool rewarded_available_ = false;
    bool showing_rewarded_ = false;
    std::vector<Timer> timers_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::string> calls_;
};

const char* ad_banner_size_name(AdBannerSize size);
const char* ad_banner_place_name(AdBannerPlace place);

} // namespace engine
