// The new-game panel and its button (no house interstitial is ever preloaded,
// so the panel takes its not-ready path) and the interstitial state button.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Application.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/PointerEventData.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/InterstitalHouseAdPanel.h"
#include "services/ads/InterstitalHouseAdPanelButton.h"
#include "services/ads/InterstitialAdStateButton.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Exercises the new-games panel, the button beside it and the interstitial state button with no
// house advert loaded. The panel is reached through its static Show, which swaps the ready and
// not-ready items, sends an event and keeps the callback for closing. The button acts on pointer
// release and leads to the more-games route. The state button refreshes its flag and its two sets
// of items on a step, from the readiness set in the mediation service.
class HouseInterstitialPanelTest : public testing_support::EngineTest {
protected:
    HouseInterstitialPanelTest() { content::register_service_templates(engine()); }
    engine::AdMediationSdk& sdk() { return engine().service<engine::AdMediationSdk>(); }

    InterstitalHouseAdPanel* MakePanel() {
        auto* go = GameObject::create("NewGames");
        auto* p = go->add_component<InterstitalHouseAdPanel>();
        // A child and not the panel's own object, so the panel stays active while its content is
        // hidden and Show can still reach it.
        p->itemRoot = GameObject::create("Root", go->transform());
        p->newGameReadyItems.push_back(GameObject::create("Ready", p->itemRoot->transform()));
        GameObject* none = GameObject::create("NotReady", p->itemRoot->transform());
        // The items begin the opposite way round from the not-ready look, so a test sees both of
        // them change.
        none->set_active(false);
        p->newGameNoReadyItems.push_back(none);
        // The panel hides its root during this step; a test that calls Show must do so afterwards.
        step();
        return p;
    }
    bool EventContains(const std::string& fragment) {
        for (const auto& e : engine().service<engine::AnalyticsSdk>().events())
            if (e.name.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Calls the release handler directly with empty event data, as the button needs no press
    // before it.
    static void Release(InterstitalHouseAdPanelButton* b) {
        engine::PointerEventData data;
        b->on_pointer_up(data);
    }
};

TEST_F(HouseInterstitialPanelTest, TheDefaultButtonOpensMoreGamesAndNeverThePanel) {
    InterstitalHouseAdPanel* p = MakePanel();
    EXPECT_FALSE(p->itemRoot->active_self()) << "hidden at start";
    auto* b = GameObject::create("MoreGames")->add_component<InterstitalHouseAdPanelButton>();
    b->analyticsKeyWord = "Home";
    bool closed = false;
    // Set on the panel to reveal a panel that opens and closes again between the checks.
    p->onCloseCallback = [&] { closed = true; };
    for (int tap = 0; tap < 2; ++tap) Release(b);
    EXPECT_FALSE(p->itemRoot->active_self());
    EXPECT_FALSE(closed);
    // The button hands its keyword to the panel even though the panel stays hidden.
    EXPECT_EQ(p->analyticsKeyWord, "Home");
    EXPECT_TRUE(EventContains("Click_OpenMoreGames"));
}

TEST_F(HouseInterstitialPanelTest, WithoutMoreGamesThePanelShowsItsNotReadyLookAndCloses) {
    InterstitalHouseAdPanel* p = MakePanel();
    int closed = 0;
    InterstitalHouseAdPanel::Show("Garage", [&] { ++closed; }, false, false);
    EXPECT_TRUE(p->itemRoot->active_self());
    EXPECT_FALSE(p->newGameReadyItems[0]->active_self());
    EXPECT_TRUE(p->newGameNoReadyItems[0]->active_self());
    // The name joins the keyword, the readiness and the game link; the link is empty, so nothing
    // follows the last colon.
    EXPECT_TRUE(EventContains("Garageready:FalseGameLink:"));
    p->OnClickNewGame();
    EXPECT_TRUE(log().contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
    EXPECT_TRUE(engine().application().opened_urls().empty());
    p->CloseNewGamesPanel();
    EXPECT_FALSE(p->itemRoot->active_self());
    EXPECT_EQ(closed, 1);

    engine::destroy(p->game_object());
    // The step lets the destruction take effect, so that Show finds no panel and logs this instead
    // of failing.
    step();
    InterstitalHouseAdPanel::Show("Garage", nullptr, false, false);
    EXPECT_TRUE(log().contains("Null InterstitalHouseAdPanel"));
}

TEST_F(HouseInterstitialPanelTest, TheStateButtonFollowsItsKindOrAnyKind) {
    auto* go = GameObject::create("Interstitial");
    // Kept inactive until both item lists and the type are filled, so the component never wakes
    // half set up.
    go->set_active(false);
    auto* b = go->add_component<InterstitialAdStateButton>();
    b->availableStateItems.push_back(GameObject::create("On", go->transform()));
    b->noAvailableStateItems.push_back(GameObject::create("Off", go->transform()));
    b->adType = SDKManager::InterstitialAdsType::InterstitialAd;
    b->autoDetectAdStateAndChangeType = false;
    go->set_active(true);
    // Without detection only the button's own kind counts, so a ready network advert does not help
    // a house type. With detection any ready kind will do: the same house type becomes available
    // once the network advert is ready.
    struct Case {
        SDKManager::InterstitialAdsType type;
        bool autoDetect, networkReady, available;
    } cases[] = {
        {SDKManager::InterstitialAdsType::InterstitialAd, false, false, false},
        {SDKManager::InterstitialAdsType::InterstitialAd, false, true, true},
        {SDKManager::InterstitialAdsType::InterstitialHouseAd, false, true, false},
        {SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd, false, true, false},
        {SDKManager::InterstitialAdsType::InterstitialHouseAd, true, true, true},
        {SDKManager::InterstitialAdsType::InterstitialHouseAd, true, false, false},
    };
    for (const auto& c : cases) {
        // The tens hold the type and the last digit the detection flag, so a type of value 1 with
        // detection reads 11. Rows that differ only in networkReady share a number.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.autoDetect);
        // Set again for every row, so a type changed by detection in one row cannot carry over
        // into the next.
        b->adType = c.type;
        b->autoDetectAdStateAndChangeType = c.autoDetect;
        sdk().set_interstitial_ready(c.networkReady);
        step();
        EXPECT_EQ(b->adStateFlag, c.available);
        EXPECT_EQ(b->availableStateItems[0]->active_self(), c.available);
        EXPECT_EQ(b->noAvailableStateItems[0]->active_self(), !c.available);
    }
    b->adType = SDKManager::InterstitialAdsType::InterstitialAd;
    b->autoDetectAdStateAndChangeType = false;
    sdk().set_interstitial_ready(true);
    step();
    // Compared as a difference, so calls made earlier in the test do not matter.
    std::size_t before = sdk().count_calls("show_interstitial");
    b->ShowInterstitialAds();
    EXPECT_EQ(sdk().count_calls("show_interstitial"), before + 1);
}

} // namespace
