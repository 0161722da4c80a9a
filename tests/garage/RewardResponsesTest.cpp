// The coin responders: paid at once or when the flying amount lands, the
// counts and the multiplier.

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"
#include "garage/GiftPanel.h"
#include "garage/RewardMoneyScript.h"
#include "garage/RewardResponses.h"
#include "services/ads/ShopWacthAd.h"
#include "tests/garage/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

class RewardResponsesTest : public EconomyTest {
protected:
    // Builds a responder in a loaded garage, with or without a flying amount. The references are
    // set before the first frame, in which the responder hides its flight object. The cash text
    // serves both as the label that gets the amount and as the template that the flight copies.
    RewardResponses* Responder(bool animated) {
        load("Garage");
        engine::GameObject* go = engine::GameObject::create("Responder");
        auto* r = go->add_component<RewardResponses>();
        if (animated) {
            engine::GameObject* flight = engine::GameObject::create("Cash", go->transform());
            auto* anim = flight->add_component<GetRewardAnim>();
            anim->animTime = 1.0f;
            r->cashAnim = flight;
            r->cashAnimText = engine::GameObject::create("CashText", flight->transform())->add_component<engine::Text>();
            anim->targetText = r->cashAnimText->game_object()->transform();
        }
        step();
        return r;
    }
};

TEST_F(RewardResponsesTest, WithoutAFlightTheCoinsArePaidAtOnce) {
    // The user starts with 1000 coins, the base of the sums in these tests.
    RewardResponses* r = Responder(false);
    r->CoinReward(200);
    EXPECT_EQ(user()->money(), 1200);
}

TEST_F(RewardResponsesTest, WithAFlightTheCoinsArePaidWhenItLands) {
    RewardResponses* r = Responder(true);
    EXPECT_FALSE(r->cashAnim->active_self());
    r->CoinReward(200);
    EXPECT_EQ(r->cashAnimText->text(), "+200");
    // The label already shows the amount, but the coins wait for the end of the one second flight.
    EXPECT_EQ(user()->money(), 1000);
    run_for(1.1);
    EXPECT_EQ(user()->money(), 1200);
}

TEST_F(RewardResponsesTest, TheAnimatedRewardPaysAtOnceThenCountsAndDoublesTheMultiplier) {
    RewardResponses* r = Responder(true);
    r->TargetText = engine::GameObject::create("Reward")->add_component<engine::Text>();
    r->TargetText->set_text("40");
    r->TargetTotalText = engine::GameObject::create("Total")->add_component<engine::Text>();
    r->TargetTotalText->set_text("540");
    r->TargetMultiText = engine::GameObject::create("Multi")->add_component<engine::Text>();
    r->TargetMultiText->set_text("x2");
    // The coins are paid in this call, 1000 + 40. What follows is display: the multiplier doubles
    // from x2 to x4 in about the first second, then the reward counts from 40 to 80 and the total
    // from 540 to 580, each by the amount paid. At the end the responder switches itself off.
    r->CoinRewardWithAnim(40);
    EXPECT_EQ(user()->money(), 1040);
    run_for(1.05);
    EXPECT_EQ(r->TargetMultiText->text(), "x4");
    run_for(1.2);
    EXPECT_EQ(r->TargetText->text(), "80");
    EXPECT_EQ(r->TargetTotalText->text(), "580");
    EXPECT_FALSE(r->game_object()->active_self());
    // Checked again at the end, as the animation must not pay a second time.
    EXPECT_EQ(user()->money(), 1040);
}

} // namespace

namespace {

TEST_F(RewardResponsesTest, TheGiftPaysFromItsLowerBoundUpToButNotIncludingItsUpperBound) {
    load("Garage");
    struct Case {
        int min, max;
    };
    // The second case has equal bounds. With the upper bound left out the range would be empty,
    // and the gift pays the bound itself, 500.
    for (const Case& c : {Case{100, 500}, Case{500, 500}}) {
        // The amount is random, so one draw would say little about the bounds.
        for (int i = 0; i < 20; ++i) {
            auto* gift = engine::GameObject::create("Gift")->add_component<GiftPanel>();
            gift->minReward = c.min;
            gift->maxReward = c.max;
            const int before = user()->money();
            gift->GetReward();
            gift->GetReward();  // a second tap while it opens pays nothing more
            const int paid = user()->money() - before;
            // The panel keeps the amount it drew, and the balance must have grown by exactly that
            // after both taps.
            EXPECT_EQ(paid, gift->getRewrd);
            if (c.min == c.max) EXPECT_EQ(paid, 500);
            else EXPECT_TRUE(paid >= c.min && paid < c.max) << paid;
            engine::destroy(gift->game_object());
        }
    }
    step();
}

// Every way a reward reaches the coins stops the balance at the int cap
// (kept at the next start, never wrapped to a loss) and never takes coins.
TEST_F(RewardResponsesTest, EveryRewardStopsAtTheCapAndNeverPaysBelowNothing) {
    using Pay = std::function<void(int)>;
    const Pay earn = [](int n) { Main::EarnMoney(n, false); };
    const Pay reward = [](int n) { Main::PayReward(n); };
    const Pay shop = [](int n) { ShopWacthAd::ChangeCoin(n); };
    const Pay responder = [](int n) {
        // This responder has no flight object, so it pays inside the call.
        engine::GameObject::create("Responder")->add_component<RewardResponses>()->CoinReward(n);
    };
    const Pay extra = [](int n) {
        engine::GameObject::create("Extra")->add_component<RewardMoneyScript>()->RewardMoney(n);
    };
    // Unlike the others, this argument is not an amount but the saved lower bound, stored before
    // the panel is made. Both of the panel's own bounds are 500, so a lower payment can come only
    // from the saved value.
    const Pay gift = [](int lower) {
        engine::prefs().set_int("LastGetReward", lower);
        auto* panel = engine::GameObject::create("Gift")->add_component<GiftPanel>();
        panel->minReward = panel->maxReward = 500;
        panel->GetReward();
    };
    struct Case {
        const char* name;
        // Points at one of the functions above, which outlive the table.
        const Pay* pay;
        int balance, amount;
        int expected;
        const char* logged;
        int below = 0;  // a random amount: the balance lies in expected .. below - 1
    };
    // Most amounts sit next to a limit. INT_MAX - 999 plus 1000, for example, is one more than an
    // int holds and must stay at INT_MAX. For the gift, a lower bound read as 0 pays 0 to 499, so
    // 700 coins become 700 to 1199; one read as 500 pays exactly 500, giving 1200.
    const Case cases[] = {
        {"a spend from the console past the cap", &earn, INT_MAX - 10, 1000, INT_MAX, "it stops at 2147483647"},
        {"a reward at the cap", &reward, INT_MAX, 1, INT_MAX, "it stops at 2147483647"},
        {"a reward below nothing", &reward, 700, -300, 700, "a reward of -300 coins is below nothing"},
        {"the shop's video past the cap", &shop, INT_MAX - 999, 1000, INT_MAX, "it stops at 2147483647"},
        {"the shop's video below nothing", &shop, 700, INT_MIN, 700, "is below nothing"},
        {"a responder past the cap", &responder, INT_MAX - 1, INT_MAX, INT_MAX, "it stops at 2147483647"},
        {"a responder below nothing", &responder, 700, -50, 700, "is below nothing"},
        {"the result panel's extra past the cap", &extra, INT_MAX, 66, INT_MAX, "it stops at 2147483647"},
        {"the result panel's extra below nothing", &extra, 700, -66, 700, "is below nothing"},
        // The gift's saved lower bound is read within 0 .. its upper bound.
        {"a gift on a lower bound far below nothing", &gift, 700, -1000000, 700,
         "\"LastGetReward\" -1000000 is out of range 0..500; it is read as 0", 1200},
        {"a gift on a lower bound past its upper", &gift, 700, INT_MAX, 1200, "is out of range 0..500; it is read as 500"},
        {"a gift at the cap", &gift, INT_MAX - 100, 500, INT_MAX, "it stops at 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own start, and its balance is set after the load so that it replaces
        // whatever the case before left.
        restart();
        load("Garage");
        user()->set_money(c.balance);
        (*c.pay)(c.amount);
        step();
        const int balance = user()->money();
        // Only a row that names an upper limit has a random result; the others leave it at 0 and
        // must match exactly.
        if (c.below) {
            EXPECT_GE(balance, c.expected);
            EXPECT_LT(balance, c.below);
        } else {
            EXPECT_EQ(balance, c.expected);
        }
        EXPECT_TRUE(log().contains(c.logged));
        // A second restart reads the balance back from the saved data. It has to equal what was on
        // screen, so a capped balance must also be stored as the cap.
        restart();
        EXPECT_EQ(user()->money(), balance) << "at the next start";
    }
}

} // namespace
