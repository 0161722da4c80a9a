// The coin responders: paid at once or when the flying amount lands, the
// counts and the multiplier.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"
#include "garage/GiftPanel.h"
#include "garage/RewardResponses.h"
#include "tests/garage/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

class RewardResponsesTest : public EconomyTest {
protected:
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
    RewardResponses* r = Responder(false);
    r->CoinReward(200);
    EXPECT_EQ(user()->money(), 1200);
}

TEST_F(RewardResponsesTest, WithAFlightTheCoinsArePaidWhenItLands) {
    RewardResponses* r = Responder(true);
    EXPECT_FALSE(r->cashAnim->active_self());
    r->CoinReward(200);
    EXPECT_EQ(r->cashAnimText->text(), "+200");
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
    r->CoinRewardWithAnim(40);
    EXPECT_EQ(user()->money(), 1040);
    run_for(1.05);
    EXPECT_EQ(r->TargetMultiText->text(), "x4");
    run_for(1.2);
    EXPECT_EQ(r->TargetText->text(), "80");
    EXPECT_EQ(r->TargetTotalText->text(), "580");
    EXPECT_FALSE(r->game_object()->active_self());
    EXPECT_EQ(user()->money(), 1040);
}

} // namespace

namespace {

TEST_F(RewardResponsesTest, TheGiftPaysFromItsLowerBoundUpToButNotIncludingItsUpperBound) {
    load("Garage");
    struct Case {
        int min, max;
    };
    for (const Case& c : {Case{100, 500}, Case{500, 500}}) {
        for (int i = 0; i < 20; ++i) {
            auto* gift = engine::GameObject::create("Gift")->add_component<GiftPanel>();
            gift->minReward = c.min;
            gift->maxReward = c.max;
            const int before = user()->money();
            gift->GetReward();
            gift->GetReward();  // a second tap while it opens pays nothing more
            const int paid = user()->money() - before;
            EXPECT_EQ(paid, gift->getRewrd);
            if (c.min == c.max) EXPECT_EQ(paid, 500);
            else EXPECT_TRUE(paid >= c.min && paid < c.max) << paid;
            engine::destroy(gift->game_object());
        }
    }
    step();
}

} // namespace
