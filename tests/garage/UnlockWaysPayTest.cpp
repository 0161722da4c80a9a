// The unlock ways of the panel carried out: coins, the gold button and the
// rewarded advert each pay once, take one unit of stock and run the success
// step; a double tap, a second advert reward or a reward for a panel that has
// gone pay nothing more.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "garage/UnlockTypePanel.h"
#include "support/EngineTest.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {

// Starts each test with 1000 coins and an item costing 400 with two units in stock, so money,
// stock and the success count together show what a way did. The coin ways pay within the tap
// itself. An advert takes a detour: the panel registers with SDKManager as reward target, and the
// unlock happens when WatchRewardAdComplete reports back. A panel that has paid ignores further
// taps until SetUnlockType or SetAvailable(true) opens it again.
class UnlockWaysPayTest : public testing_support::EngineTest {
protected:
    UnlockWaysPayTest() {
        content::register_content(engine());
        // The long delay keeps adverts from becoming ready by themselves, which leaves the choice
        // to SetAdvertReady.
        engine().service<engine::AdMediationSdk>().ready_delay = 1000;
        user = Main::Sington()->GetUserData();
        user->set_money(1000);
        item = std::make_shared<UnLockItemData>("testUnlock");
        item->set_coin(400);
        item->set_goodCount(2);
        item->set_unlockType(std::make_shared<UnlockTypeData>("CoinAndWatchAd"));
        panel = engine::GameObject::create("Panel")->add_component<UnlockTypePanel>();
        panel->SetUnlockType(item, [this] { ++successes; });
        step();
    }
    void SetAdvertReady(bool ready) {
        engine().service<engine::AdMediationSdk>().set_rewarded_video_available(ready);
        // One frame lets the change of availability take effect before the test taps.
        step();
    }
    std::shared_ptr<UserDataData> user;
    std::shared_ptr<UnLockItemData> item;
    UnlockTypePanel* panel = nullptr;
    int successes = 0;
};

TEST_F(UnlockWaysPayTest, CoinsPayThePriceOnceAndTakeOneUnitEvenOnADoubleTap) {
    int follow = 0;
    // The fourth argument is a further action that runs along with the success, also once per
    // payment.
    panel->SetUnlockType(item, [this] { ++successes; }, true, [&] { follow += 1; });
    panel->UnLockByCashBuy();
    // No frame passes between the two taps, so the guard must already be set inside the first
    // call; otherwise 200 coins would be left instead of 600.
    panel->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 600);
    EXPECT_EQ(item->goodCount(), 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(follow, 1);
    // Offered again (the next level of an upgrade): the next tap pays again.
    panel->SetAvailable(true);
    panel->UnLockByGoldBuy();
    EXPECT_EQ(user->money(), 200);
    EXPECT_EQ(item->goodCount(), 0);
    EXPECT_EQ(successes, 2);
}

TEST_F(UnlockWaysPayTest, TooFewCoinsPayNothingAndOnlyTheCoinButtonOffersTheShop) {
    user->set_money(399);
    // The gold button goes first, because a dialog opened by the coin button would hide whether
    // this one had opened its own.
    panel->UnLockByGoldBuy();
    EXPECT_FALSE(InfoWindowsCtrl::sington);
    panel->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 399);
    EXPECT_EQ(item->goodCount(), 2);
    EXPECT_EQ(successes, 0);
    // An ASSERT ends the test here if no dialog exists, before the lines below dereference it.
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(InfoWindowsCtrl::sington->messFunction, "GoShop");
    // Exactly the price: the unlock goes through and leaves nothing.
    InfoWindowsCtrl::ClearInfo();
    user->set_money(400);
    panel->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 0);
    EXPECT_EQ(successes, 1);
}

TEST_F(UnlockWaysPayTest, AWatchedAdvertUnlocksOnceWithoutTakingCoins) {
    SetAdvertReady(true);
    panel->UnLockByWatchAd();
    SDKManager* hub = SDKManager::Instance();
    // The tap has only registered the panel so far; nothing is unlocked until the hub reports
    // completion.
    ASSERT_EQ(hub->rewardResultMessTarget.get(), panel);
    hub->WatchRewardAdComplete();
    // The second report finds nothing left to pay, so the stock stops at 1 instead of reaching 0.
    hub->WatchRewardAdComplete();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(item->goodCount(), 1);
    EXPECT_EQ(user->money(), 1000);
}

TEST_F(UnlockWaysPayTest, WithoutAReadyAdvertTheConnectionTipShowsAndNothingIsPaid) {
    SetAdvertReady(false);
    panel->UnLockByWatchAd();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.");
    // Even a completion reported now unlocks nothing, as the refused tap left no reward waiting.
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(item->goodCount(), 2);
}

TEST_F(UnlockWaysPayTest, AnAdvertRewardAfterThePanelClosedStillUnlocksButNotAfterItIsGone) {
    SetAdvertReady(true);
    panel->UnLockByWatchAd();
    // Closing only deactivates the object; the panel still exists, so the hub can deliver the
    // reward to it.
    panel->game_object()->set_active(false);
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_EQ(successes, 1);

    auto* other = engine::GameObject::create("Other")->add_component<UnlockTypePanel>();
    int otherSuccesses = 0;
    other->SetUnlockType(item, [&] { ++otherSuccesses; });
    SetAdvertReady(true);
    other->UnLockByWatchAd();
    ASSERT_EQ(SDKManager::Instance()->rewardResultMessTarget.get(), other);
    engine::destroy(other->game_object());
    // The step lets the destruction finish before the reward arrives. The hub then finds its
    // target gone and logs that, and the stock keeps the 1 left by the first panel.
    step();
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_EQ(otherSuccesses, 0);
    EXPECT_EQ(item->goodCount(), 1);
    EXPECT_TRUE(log().contains("Null Error rewardResultMessTarget"));
}

TEST_F(UnlockWaysPayTest, OnlyAPanelGivenAKeywordSendsUnlockEvents) {
    auto& analytics = engine().service<engine::AnalyticsSdk>();
    // Three purchases at 400 need 1200, more than the 1000 from the setup.
    user->set_money(2000);
    panel->UnLockByCashBuy();
    // Taken after a purchase without a keyword, this baseline leaves just the events of the later
    // taps to be counted.
    const auto before = analytics.event_names_sent().size();
    panel->SetUnlockType(item, [this] { ++successes; });
    panel->SetUnlockAnalyticsAction("FreeRide");
    panel->UnLockByCashBuy();
    const auto sent = analytics.event_names_sent();
    // The size is asserted first because the next lines index the two new entries: the click, then
    // the success.
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_NE(sent[before].find("FreeRide"), std::string::npos);
    EXPECT_NE(sent[before].find("Clicked"), std::string::npos);
    EXPECT_NE(sent[before + 1].find("Success"), std::string::npos);
    // An empty keyword turns the events off again, while the purchase itself still succeeds.
    panel->SetUnlockAnalyticsAction("");
    panel->SetAvailable(true);
    panel->UnLockByCashBuy();
    EXPECT_EQ(analytics.event_names_sent().size(), before + 2);
    EXPECT_EQ(successes, 3);
}

} // namespace
