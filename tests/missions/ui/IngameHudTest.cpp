/*
 * Checks that the HUD as the content builds it is wired up: references are filled, buttons send
 * the right method to the rule's object, tween ids reach their objects, and rewarded videos pay
 * once. The panel button tests open a panel, let it come to rest for 0.6 seconds and hand a table
 * of bindings to ExpectBindings, which reads the messages the fixture's recorder has noted. The
 * two video tests follow a reward from the press through the payout to the received total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/PendingReward.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/MissionInfoUI.h"
#include "missions/ui/CarParkUICtrl.h"
#include "tests/missions/ui/HudFixture.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/images/FillImage.h"
#include "ui/tween/UITween.h"

namespace hud_tests {
namespace {

using engine::GameObject;

struct Binding {
    const char* path;  // under the canvas
    const char* method;
    // True when the button hands over its own object, by which ChangeCameraByName can tell the
    // four camera buttons apart.
    bool passesItself;
};

class IngameHudTest : public HudTest {
protected:
    // Every button can be pressed where it rests, and a press sends its method
    // (with the button's object where asked) to the rule's object. Presses run
    // without frames between them, so that a method that leaves the level
    // cannot take the panel away before the next press.
    void ExpectBindings(const std::vector<Binding>& bindings) {
        for (const Binding& b : bindings) {
            SCOPED_TRACE(b.path);
            GameObject* go = At(b.path);
            ASSERT_NE(go, nullptr);
            EXPECT_TRUE(engine::UiTestDriver::can_press(*go));
            // Emptied before each press, so that the one message expected below can only come from
            // this button.
            recorder->messages.clear();
            go->get_component<engine::Button>()->press();
            // Fatal because the next lines read entry 0. It ends ExpectBindings, so the bindings
            // after this one go unchecked.
            ASSERT_EQ(recorder->messages.size(), 1u);
            EXPECT_EQ(recorder->messages[0].method, b.method);
            EXPECT_EQ(recorder->messages[0].argument, b.passesItself ? go : nullptr);
        }
    }
};

TEST_F(IngameHudTest, EveryFieldOfTheHudIsAssigned) {
    EXPECT_EQ(rule->uiCtrl.get(), hud);
    EXPECT_EQ(hud->gameRule.get(), rule);
    EXPECT_TRUE(hud->missionInfoUI);
    EXPECT_TRUE(rule->RewordText);
    const engine::Ref<engine::Text>* labels[] = {
        &hud->gameTimeText, &hud->infoText,  &hud->starBonue, &hud->timeBonus, &hud->goodsBonus,
        &hud->totalBonus,   &hud->starInfo,  &hud->timeInfo,  &hud->goodInfo,  &hud->bestTime,
        &hud->peopleCountText, &hud->OverInfo};
    for (auto* label : labels) EXPECT_TRUE(*label);
    const engine::Ref<GameObject>* objects[] = {
        &hud->pause,           &hud->win,           &hud->fail,           &hud->result,
        &hud->compareRootLevel, &hud->rewardRootLevel, &hud->watchAdItemLevel, &hud->compareRootCareer,
        &hud->rewardRootCareer, &hud->watchAdItemCareer, &hud->nextlevelButton, &hud->garageButton,
        &hud->levelSelectButton, &hud->blackmask};
    for (auto* object : objects) EXPECT_TRUE(*object);
    EXPECT_TRUE(hud->skipWalkingAnimationButton);
    EXPECT_TRUE(hud->timeFillImg);
    EXPECT_FALSE(hud->gameUIControl.empty());
    EXPECT_FALSE(hud->ObjectInPromode.empty());

    for (RewardInfo* table : {&hud->rewardBase, &hud->rewardAdd, &hud->rewardGet}) {
        const engine::Ref<engine::Text>* cells[] = {&table->good1Price, &table->good1Num, &table->good1Total,
                                                    &table->good2Price, &table->good2Num, &table->good2Total,
                                                    &table->good3Price, &table->good3Num, &table->good3Total,
                                                    &table->rewardTotal};
        for (auto* cell : cells) EXPECT_TRUE(*cell);
    }
    // The result panel shows two rows, so the third row's cells are not expected here.
    for (RewardInfo* table : {&hud->rewardBaseCareer, &hud->rewardAddCareer, &hud->rewardGetCareer}) {
        EXPECT_TRUE(table->good2Total);
        EXPECT_TRUE(table->rewardTotal);
    }

    ASSERT_EQ(hud->cameraButtons.size(), 4u);
    // buttonName is the view, not the object's own name, and the two overlap: the view Camera1
    // belongs to index 2 and so to HUD/Cameras/Camera2, while the object Camera1 stands for
    // FristCamera. The order of this list has to match the order of hud->cameraButtons.
    const char* views[] = {"Camera", "FristCamera", "Camera1", "CarBack"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(hud->cameraButtons[i]);
        EXPECT_EQ(hud->cameraButtons[i]->buttonName, views[i]);
        EXPECT_EQ(hud->cameraButtons[i]->game_object(), At("HUD/Cameras/Camera" + std::to_string(i)));
    }
}

TEST_F(IngameHudTest, HudButtonsReachTheRuleByName) {
    // can_press is checked for Skip as well, so the button is switched on first, whatever state
    // the HUD gave it.
    hud->skipWalkingAnimationButton->game_object()->set_active(true);
    ExpectBindings({{"HUD/Pause", "ShowPause", false},
                    {"HUD/CameraNext", "CameraNextChange", false},
                    {"HUD/Skip", "SkipWalk", false},
                    {"HUD/Cameras/Camera0", "ChangeCameraByName", true},
                    {"HUD/Cameras/Camera1", "ChangeCameraByName", true},
                    {"HUD/Cameras/Camera2", "ChangeCameraByName", true},
                    {"HUD/Cameras/Camera3", "ChangeCameraByName", true}});
}

TEST_F(IngameHudTest, PauseButtonsReachTheRuleByName) {
    hud->OpenPause();
    // The resting position counts: a panel still sliding in may not have its buttons where
    // can_press can reach them.
    run_for(0.6);
    ExpectBindings({{"Pause/Resume", "HidePause", false},
                    {"Pause/Retry", "OnReset", false},
                    {"Pause/Menu", "OnMenu", false},
                    {"Pause/Garage", "OnGarage", false}});
}

TEST_F(IngameHudTest, WinButtonsReachTheRuleByName) {
    hud->OpenWin();
    run_for(0.6);
    ExpectBindings({{"Win/Buttons/Next", "OnNextLevel", false},
                    {"Win/Buttons/Retry", "OnReset", false},
                    {"Win/Buttons/Garage", "OnGarage", false},
                    {"Win/Buttons/LevelSelect", "OnLevelSelect", false},
                    {"Win/Buttons/Menu", "OnMenu", false}});
}

// TakeAdd asks for the video, and TakeBase is clicked before it has paid out. TakeBase takes the
// waiting 200, and the payout afterwards must find nothing left, or the player would get 200 * 2 =
// 400 on top.
TEST_F(IngameHudTest, AVideoThatPaysOutAfterTheBaseRewardWasTakenPaysNothingMore) {
    hud->multipleNum = 2;
    hud->OpenWin();
    SetAdvertReady(true);
    PendingReward::Set(200);
    hud->SetRewardInfo(100, 2, 0, 0, 0, 0, 0.0f, true);
    run_for(1.2);
    const int before = Money();
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Win/Reward/Compare/TakeAdd"));
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Win/Reward/Compare/TakeBase"));
    EXPECT_EQ(Money() - before, 200);
    WatchVideo();
    EXPECT_EQ(Money() - before, 200);
    EXPECT_EQ(TextAt("Win/Reward/Received/Get/Total"), "200");
}

TEST_F(IngameHudTest, TheBonusVideoPaysTheRulesBonusOnlyOnceItHasPaidOut) {
    // Called before the panel opens to give the received total a known start of 200, from which
    // the bonus counts up.
    hud->SetRewardInfo(100, 2, 0, 0, 0, 0, 0.0f, false);  // no video: 200 received at once
    ASSERT_EQ(TextAt("Win/Reward/Received/Get/Total"), "200");
    hud->OpenWin();
    run_for(0.6);
    GameObject* extra = At("Win/Buttons/Extra");
    ASSERT_NE(extra, nullptr);

    // No video: the button says so, and a press only tells the player to check the connection.
    SetAdvertReady(false);
    // The button shows the change of advert state after a frame has run; with no video only NoAd
    // is left active out of Watch, Wait and NoAd.
    step();
    EXPECT_FALSE(At("Win/Buttons/Extra/Watch")->active_self());
    EXPECT_FALSE(At("Win/Buttons/Extra/Wait")->active_self());
    GameObject* noAd = At("Win/Buttons/Extra/NoAd");
    ASSERT_TRUE(noAd->active_self());
    EXPECT_EQ(TextAt("Win/Buttons/Extra/NoAd/Text"), "No video");
    ASSERT_TRUE(engine::UiTestDriver::can_press(*noAd));
    noAd->get_component<engine::Button>()->press();
    EXPECT_TRUE(recorder->messages.empty());
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "Please check you internet connection!");
    InfoWindowsCtrl::ClearInfo();
    step();

    SetAdvertReady(true);
    step();
    GameObject* watch = At("Win/Buttons/Extra/Watch");
    EXPECT_TRUE(watch->active_self());
    EXPECT_FALSE(noAd->active_self());
    EXPECT_EQ(TextAt("Win/Buttons/Extra/Watch/Text"), "Bonus video");
    ASSERT_TRUE(engine::UiTestDriver::can_press(*watch));
    const int before = Money();
    // The press alone must pay nothing. Half a second later the money is unchanged; after
    // WatchVideo it has risen by bonusReward at once, while the received total is still to catch
    // up.
    watch->get_component<engine::Button>()->press();
    run_for(0.5);
    EXPECT_EQ(Money(), before) << "paid before the video ended";
    WatchVideo();
    // Paid by the button's coin responder: the rule is asked for nothing.
    EXPECT_TRUE(recorder->messages.empty());
    EXPECT_EQ(Money() - before, rule->bonusReward);
    EXPECT_EQ(TextAt("Win/Buttons/Extra/Cash/Text"), "+" + std::to_string(rule->bonusReward));
    // The total on the panel follows the money: 200 plus bonusReward is read after 2.4 seconds.
    // The money is compared once more after it, because the landing coins must change the label
    // and not pay again.
    run_for(1.2);  // the flight lands and the received coins count up
    run_for(1.2);
    EXPECT_EQ(TextAt("Win/Reward/Received/Get/Total"), std::to_string(200 + rule->bonusReward));
    EXPECT_FALSE(extra->active_self()) << "the spent button stays on the panel";
    EXPECT_EQ(Money() - before, rule->bonusReward) << "paid twice";
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(IngameHudTest, FailButtonsReachTheRuleByName) {
    hud->OpenFail();
    run_for(0.6);
    ExpectBindings({{"Fail/Retry", "OnReset", false}, {"Fail/Menu", "OnMenu", false}, {"Fail/Garage", "OnGarage", false}});
}

TEST_F(IngameHudTest, ResultButtonsReachTheRuleByName) {
    hud->OpenResult();
    run_for(0.6);
    ExpectBindings({{"Result/Buttons/Retry", "OnReset", false},
                    {"Result/Buttons/Garage", "OnGarage", false},
                    {"Result/Buttons/LevelSelect", "OnLevelSelect", false},
                    {"Result/Buttons/Menu", "OnMenu", false}});
}

// Tween ids are looked up as plain strings and need not equal object names: RewardTextAnimation
// moves Win/RewardText. Shown means a scale of 1 and hidden a scale of 0.
TEST_F(IngameHudTest, TheTweenIdsOfThePanelsAreInPlace) {
    hud->OpenWin();
    // The rule hides the stars when the win panel opens and shows the ones earned.
    UITween::SetTweenHide("Star2");
    UITween::ShowTween("Star1");
    UITween::HideTween("BestStar3");
    // Switched on first, as the object's own active flag is separate from the scale the tween
    // sets.
    rule->RewordText->game_object()->set_active(true);
    UITween::SetTweenShow("RewardTextAnimation");
    UITween::ShowTween("RewardTextAnimation");
    run_for(0.6);
    auto scale = [&](const std::string& path) { return At(path)->transform()->local_scale().x; };
    EXPECT_FLOAT_EQ(scale("Win/Stars/Star1"), 1.0f);
    EXPECT_FLOAT_EQ(scale("Win/Stars/Star2"), 0.0f);
    EXPECT_FLOAT_EQ(scale("HUD/BestStar3"), 0.0f);
    // BestStar2 was not addressed and stays at 1, so hiding BestStar3 did not reach its neighbour.
    EXPECT_FLOAT_EQ(scale("HUD/BestStar2"), 1.0f);
    EXPECT_FLOAT_EQ(scale("Win/RewardText"), 1.0f);
}

} // namespace
} // namespace hud_tests
