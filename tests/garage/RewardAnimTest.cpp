// The flying reward text: rise, flight to the anchor of its kind and fade on
// real time, each flight on its own copy that goes away at the end.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "garage/FlyingMoney.h"
#include "garage/GetRewardAnim.h"
#include "garage/RewardAnimType.h"
#include "support/EngineTest.h"
#include "ui/images/FinalPosition.h"

namespace {

class RewardAnimTest : public testing_support::EngineTest {
protected:
    // The text is an inactive template: each flight shows a copy of it, and the template itself
    // stays hidden. With animTime at 1, the times in the tests below can be read as seconds of the
    // whole animation.
    RewardAnimTest() {
        auto* go = engine::GameObject::create("Reward");
        auto* text = engine::GameObject::create("Text", go->transform());
        text->set_active(false);
        anim = go->add_component<GetRewardAnim>();
        anim->targetText = text->transform();
        anim->animTime = 1.0f;
    }
    // Counts the children apart from the template. A copy that has moved under an anchor is no
    // longer counted, so zero here does not mean that nothing flies; Flying() tells that.
    int Copies() const { return static_cast<int>(anim->transform()->child_count()) - 1; }
    GetRewardAnim* anim = nullptr;
};

TEST_F(RewardAnimTest, AFlightEndsAtItsAnchorAndItsCopyGoes) {
    auto* anchor = engine::GameObject::create("Coins");
    anchor->transform()->set_position({300, 200, 0});
    anchor->add_component<FinalPosition>()->positionType = FinalPosition::PositionType::Money;
    // A frame runs before the first flight, so that the new anchor has started by then.
    step();
    anim->PlayAnim();
    anim->PlayAnim();
    EXPECT_EQ(anim->Flying(), 2);
    EXPECT_EQ(Copies(), 2);
    run_for(0.93);  // 0.5 s rising, 0.4 s flying, now fading
    // Both copies are now children of the anchor, which is why they are looked for here and not
    // under the animation.
    ASSERT_EQ(anchor->transform()->child_count(), 2);
    const engine::Vector3 at = anchor->transform()->get_child(0)->position();
    EXPECT_NEAR(at.x, 300, 1);
    EXPECT_NEAR(at.y, 200, 1);
    // This makes 1.13 seconds in all, past the end of the animation at 1.0.
    run_for(0.2);
    EXPECT_EQ(anim->Flying(), 0);
    EXPECT_EQ(anchor->transform()->child_count(), 0);
    EXPECT_FALSE(anim->targetText->game_object()->active_self());
}

TEST_F(RewardAnimTest, WithoutAnAnchorTheCopyRisesAndFadesWhereItIsEvenInAPause) {
    TimeManager::set_scale(0.0f);
    anim->PlayAnim();
    run_for(0.55);  // risen, fading where it rose
    ASSERT_EQ(Copies(), 1);
    // Child 0 is the template, so the copy is child 1. It has risen by 40 and stays there, having
    // no anchor to fly to.
    EXPECT_NEAR(anim->transform()->get_child(1)->position().y, 40, 0.5);
    // Without the flight the fade follows the rise directly, so the copy is gone by 0.75 seconds
    // instead of about 1.
    run_for(0.2);
    EXPECT_EQ(Copies(), 0);
    // The scale is static state, so it is put back for whatever runs next.
    TimeManager::set_scale(1.0f);
}

TEST_F(RewardAnimTest, TheRewardActionRunsAfterTheFlightOrAtOnceWithoutOne) {
    int paid = 0;
    auto* label = engine::GameObject::create("Label")->add_component<engine::Text>();
    GetRewardAnim::PlayRewardAnim(50, label, anim, [&] { ++paid; });
    EXPECT_EQ(label->text(), "+50");
    // There is no anchor here, so the copy has faded by 0.75 seconds, yet the action has not run
    // at 0.9. It waits for the full animation time and not for the copy to go.
    run_for(0.9);
    EXPECT_EQ(paid, 0);
    run_for(0.2);
    EXPECT_EQ(paid, 1);
    // Without an animation the action runs inside the call and the label is left alone, which is
    // why it still reads "+50" and not "+20".
    GetRewardAnim::PlayRewardAnim(20, label, nullptr, [&] { ++paid; });
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(label->text(), "+50");
}

} // namespace

namespace {

TEST_F(RewardAnimTest, TheEntryOfTheRewardsKindPlaysAndNoneRunsTheCallbackAtOnce) {
    auto* label = engine::GameObject::create("Label")->add_component<engine::Text>();
    auto* icon = engine::GameObject::create("Icon")->add_component<engine::Image>();
    // The entry keeps its default kind; the two calls below show that it answers to Money and not
    // to Oil.
    RewardAnimType coins;
    coins.rewardAnim = anim;
    coins.infoText = label;
    coins.icons.emplace_back(icon);
    const std::vector<RewardAnimType> list{coins};
    auto sprite = std::make_shared<engine::Sprite>("Icon/CashPack/cash3", engine::Vector2{64, 64});
    int paid = 0;
    // No entry matches Oil, so nothing flies and the callback runs before the call returns. The
    // reward is thus not lost when its animation is missing.
    RewardAnimType::PlayRewardAnim(list, FinalPosition::PositionType::Oil, sprite, "+5", [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(anim->Flying(), 0);
    RewardAnimType::PlayRewardAnim(list, FinalPosition::PositionType::Money, sprite, "+80", [&] { ++paid; });
    EXPECT_EQ(label->text(), "+80");
    EXPECT_EQ(icon->sprite(), sprite);
    EXPECT_EQ(anim->Flying(), 1);
    run_for(1.1);
    EXPECT_EQ(paid, 2);
}

} // namespace

namespace {

TEST_F(RewardAnimTest, TheOlderFlightGoesToAnyAnchorOnRealTimeAndItsCopyGoes) {
    auto* holder = engine::GameObject::create("Older");
    auto* text = engine::GameObject::create("Text", holder->transform());
    text->set_active(false);
    auto* money = holder->add_component<FlyingMoney>();
    money->targetText = text->transform();
    auto* anchor = engine::GameObject::create("Fuel");
    anchor->transform()->set_position({-200, 100, 0});
    anchor->add_component<FinalPosition>()->positionType = FinalPosition::PositionType::Oil;
    step();
    TimeManager::set_scale(0.0f);
    money->PlayAnim();
    // With the older flight's default times, the copy is still under its holder at 0.75 seconds,
    // has reached the anchor by 1.85 and is gone by 2.1.
    run_for(0.75);
    ASSERT_EQ(holder->transform()->child_count(), 2);
    EXPECT_NEAR(holder->transform()->get_child(1)->position().y, 20, 1);
    run_for(1.1);  // flown: under the anchor, where it stands
    ASSERT_EQ(anchor->transform()->child_count(), 1);
    EXPECT_NEAR(anchor->transform()->get_child(0)->position().x, -200, 1);
    // While the copy lives, _targetObj refers to that copy and not to the anchor.
    EXPECT_EQ(money->_targetObj.get(), anchor->transform()->get_child(0));
    run_for(0.25);
    EXPECT_EQ(anchor->transform()->child_count(), 0);
    EXPECT_EQ(holder->transform()->child_count(), 1);
    TimeManager::set_scale(1.0f);
}

} // namespace
