// Screens that ask for the network banner and panels that hold it back,
// driven through the SDK hub and the fake advert SDK.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdMediationSdk.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/BannerToggler.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "support/EngineTest.h"

namespace {

using Quenvo::PromotBannerType;

// All tests start with a hub, a wrapper and a hidden top smart banner that has finished loading.
class BannerComponentsTest : public testing_support::EngineTest {
protected:
    // The templates must be registered before the hub is asked for, as bringing it up also creates
    // the wrapper from one of them. The 0.3 s run is longer than the ready_delay of 0.2 s.
    BannerComponentsTest() {
        content::register_service_templates(engine());
        sdk().ready_delay = 0.2;
        SDKManager::Instance();
        run_for(0.3);  // the wrapper's hidden banner has loaded
    }
    engine::AdMediationSdk& sdk() { return engine().service<engine::AdMediationSdk>(); }
    std::vector<std::string> CallsSince(std::size_t from) {
        return {sdk().calls().begin() + static_cast<long>(from), sdk().calls().end()};
    }
    // The object is inactive while the component is added, so ShowOption is in place before the
    // screen is first enabled. Passing active as false leaves it off, letting the caller set more
    // fields before switching it on.
    SDKBannerAdComponent* Screen(const std::string& name, BannerShowOptions options = {}, bool active = true) {
        auto* go = engine::GameObject::create(name);
        go->set_active(false);
        auto* s = go->add_component<SDKBannerAdComponent>();
        s->ShowOption = options;
        go->set_active(active);
        return s;
    }
    // Left inactive on purpose: the lock is taken on enabling, so the two flags have to be set
    // first and the test chooses the moment.
    BannerToggler* Toggler(bool lock, bool unlock) {
        auto* go = engine::GameObject::create("Panel");
        go->set_active(false);
        auto* t = go->add_component<BannerToggler>();
        t->autoLockBanner = lock;
        t->autoUnLockBanner = unlock;
        return t;
    }
};

TEST_F(BannerComponentsTest, ScreensLoadShowAndCloseTheBannerWithTheirOptions) {
    std::size_t from = sdk().calls().size();
    SDKBannerAdComponent* top = Screen("Menu");
    // Gives the new screen a frame in which to make its request.
    step();
    // The first screen of the run asks for a load; the wrapper's preloaded banner of the same options shows.
    EXPECT_TRUE(SDKBannerAdComponent::hasInitAdmob);
    EXPECT_TRUE(log().contains("LoadBannerAd : True --> Hide : False"));
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{"display_banner"});
    EXPECT_TRUE(sdk().banner_visible());

    // A second screen with other options reloads with its own; closing it hides rather than restoring.
    from = sdk().calls().size();
    SDKBannerAdComponent* bottom = Screen("Shop", {AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner});
    step();
    // No hide follows the load, unlike the wrapper's own preload, because this banner is wanted on
    // screen.
    EXPECT_EQ(CallsSince(from), (std::vector<std::string>{"destroy_banner", "load_banner Smart Bottom"}));
    run_for(0.3);
    from = sdk().calls().size();
    bottom->game_object()->set_active(false);
    // Closing acts within set_active(false) itself, so no step is needed before looking at the
    // calls.
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{"hide_banner"});
    EXPECT_EQ(sdk().banner_place(), engine::AdBannerPlace::Bottom);

    // Being enabled again shows nothing; a new screen with loaded options only shows.
    from = sdk().calls().size();
    bottom->game_object()->set_active(true);
    step();
    EXPECT_TRUE(CallsSince(from).empty());
    Screen("Garage", {AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner});
    step();
    // The start of this list was noted before the shop screen was enabled again, so the single
    // display belongs to the new screen alone.
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{"display_banner"});

    // destroyToClose: destroyed and preloaded hidden.
    top->destroyToClose = true;
    from = sdk().calls().size();
    top->game_object()->set_active(false);
    // The first destroy is the closing itself. The other three calls are the same sequence the
    // wrapper uses to preload at start, which begins with a destroy of its own. The banner loaded
    // is the top one, from this screen's options, though the last one shown was at the bottom.
    EXPECT_EQ(CallsSince(from),
              (std::vector<std::string>{"destroy_banner", "destroy_banner", "load_banner Smart Top", "hide_banner"}));
}

TEST_F(BannerComponentsTest, WithBannersSwitchedOffNothingReachesTheSdk) {
    // Switched off before the screen exists, so its very first request is already held back.
    SDKManager::Instance()->CloseAdMobeBannerAllTheTime();
    std::size_t from = sdk().calls().size();
    SDKBannerAdComponent* s = Screen("Menu");
    step();
    EXPECT_TRUE(CallsSince(from).empty());
    s->FreashData();
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{"hide_banner"}) << "FreashData closes it";
    SDKManager::Instance()->OpenAdMobeBannerAllTheTime();
    from = sdk().calls().size();
    // The same call that closed the banner while it was switched off now asks for it again.
    s->FreashData();
    EXPECT_FALSE(CallsSince(from).empty());
}

TEST_F(BannerComponentsTest, ATogglerHoldsTheBannerBackWhileEnabled) {
    Screen("Menu");
    run_for(0.5);
    ASSERT_TRUE(sdk().banner_visible());
    // The arguments are lock on enable, then unlock on disable.
    BannerToggler* t = Toggler(true, true);
    t->game_object()->set_active(true);
    EXPECT_FALSE(sdk().banner_visible()) << "hidden at once";
    t->game_object()->set_active(false);
    // The toggler was the only holder and the menu still wants its banner, so releasing the lock
    // shows it without a new request.
    EXPECT_TRUE(sdk().banner_visible());

    // Without autoUnLockBanner the lock stays until its object is destroyed.
    BannerToggler* sticky = Toggler(true, false);
    sticky->game_object()->set_active(true);
    sticky->game_object()->set_active(false);
    EXPECT_FALSE(sdk().banner_visible());
    engine::destroy(sticky->game_object());
    // Lets the destruction take place before the lock list is queried below.
    step();
    EXPECT_FALSE(AdMediationManagers::Instance()->CheckIsLockBanner()) << "a destroyed holder is pruned";
    AdMediationManagers::Instance()->ShowBannerAd();
    EXPECT_TRUE(sdk().banner_visible());
}

TEST_F(BannerComponentsTest, AHouseBannerScreenReleasesTheBannerOnlyWhileItIsTheHolder) {
    SDKManager* hub = SDKManager::Instance();
    // Created inactive because promotBannerOption has to be set before the screen is enabled and
    // registers itself with the hub.
    auto* first = Screen("Menu", {}, false);
    first->promotBannerOption = PromotBannerOption::ForcePromotBanner;
    first->game_object()->set_active(true);
    step();
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), first->game_object());
    auto* second = Screen("Shop", {}, false);
    second->promotBannerOption = PromotBannerOption::ForcePromotBanner;
    second->game_object()->set_active(true);
    step();
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), second->game_object()) << "a later holder replaces it";

    // The first screen's lock is no longer the holder's: closing it leaves the holder alone.
    SDKManager::LockBanner(second->game_object());
    first->game_object()->set_active(false);
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), second->game_object());
    EXPECT_TRUE(AdMediationManagers::Instance()->CheckIsLockBanner());
    // Closing the current holder does both things: the hub forgets it and its lock goes, leaving
    // the list empty.
    second->game_object()->set_active(false);
    EXPECT_FALSE(hub->specialPromotBannerOptionBanenr);
    EXPECT_FALSE(AdMediationManagers::Instance()->CheckIsLockBanner());
}

} // namespace
