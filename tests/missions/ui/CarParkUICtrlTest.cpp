/*
 * Drives the level's HUD controller through the fixture and reads the outcome from label texts,
 * active flags, scales and the user's money. A win reward travels from PendingReward through
 * SetRewardInfo, either straight to the user's money or, when an advert is ready and the
 * comparison is asked for, to a choice the player makes. Delays and slides are passed with
 * run_for, which moves the engine on by the given seconds. Money carries over between the steps of
 * a test, so payments are mostly checked as differences from a value read beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/PendingReward.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"
#include "missions/ui/RewardInfo.h"
#include "tests/missions/ui/HudFixture.h"

namespace hud_tests {
namespace {

using engine::GameObject;

float ScaleOf(GameObject* go) { return go->transform()->local_scale().x; }

// --- reward tables and payment --------------------------------------------------------------

struct RewardCase {
    const char* name;
    int p1, c1, p2, c2, p3, c3;
    // M is put into multipleNum and E into addExtra. The advert table shows price * M + E and row
    // total * M + E, with E added once per figure: 100 and 2 with M 1 and E 10 give x110, x2 and
    // 210, not 220. The last total is worked out the same way from the base total, 200 * 1 + 10 =
    // 210, and is not the sum of the rows, which would be 230.
    int M, E;
    bool advertReady, showCompare;
    // Texts of the base and advert tables: price, count, total of each row, then the total.
    const char* base[10];
    const char* add[10];
    // True only where an advert is ready and showCompare is set as well; one of the two alone
    // leaves the received view.
    bool compareShown;
    int paidAtOnce;
};

TEST_F(HudTest, RewardTablesShowTheFiguresAndPayTheBaseTotalUnlessTheChoiceIsOffered) {
    const RewardCase cases[] = {
        {"two new stars, no advert", 100, 2, 0, 75, 0, 3, 2, 0, false, true,
         {"x100", "x2", "200", "x0", "x75", "0", "x0", "x3", "0", "200"},
         {"x200", "x2", "400", "x0", "x75", "0", "x0", "x3", "0", "400"}, false, 200},
        {"two new stars, advert ready", 100, 2, 0, 75, 0, 3, 2, 0, true, true,
         {"x100", "x2", "200", "x0", "x75", "0", "x0", "x3", "0", "200"},
         {"x200", "x2", "400", "x0", "x75", "0", "x0", "x3", "0", "400"}, true, 0},
        {"no new star, advert ready", 100, 0, 0, 75, 0, 3, 2, 0, true, false,
         {"x100", "x0", "0", "x0", "x75", "0", "x0", "x3", "0", "0"},
         {"x200", "x0", "0", "x0", "x75", "0", "x0", "x3", "0", "0"}, false, 0},
        {"extra coins on every figure", 100, 2, 0, 75, 0, 3, 1, 10, false, true,
         {"x100", "x2", "200", "x0", "x75", "0", "x0", "x3", "0", "200"},
         {"x110", "x2", "210", "x10", "x75", "10", "x10", "x3", "10", "210"}, false, 200},
    };
    const char* cells[10] = {"Row1/Price", "Row1/Num", "Row1/Total", "Row2/Price", "Row2/Num",
                             "Row2/Total", "Row3/Price", "Row3/Num", "Row3/Total", "Total"};
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        hud->multipleNum = c.M;
        hud->addExtra = c.E;
        hud->OpenWin();
        SetAdvertReady(c.advertReady);
        PendingReward::Set(std::stoi(c.base[9]));  // as the win saves it
        // Read after PendingReward::Set, because Set first pays out a reward that is still
        // waiting. The second case leaves 200 waiting, and the third case would otherwise count
        // them into its own difference of 0.
        const int before = Money();
        hud->SetRewardInfo(c.p1, c.c1, c.p2, c.c2, c.p3, c.c3, 1.0f, c.showCompare);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(TextAt(std::string("Win/Reward/Compare/Base/") + cells[i]), c.base[i]) << cells[i];
            EXPECT_EQ(TextAt(std::string("Win/Reward/Compare/Add/") + cells[i]), c.add[i]) << cells[i];
        }
        EXPECT_EQ(Money() - before, c.paidAtOnce);
        EXPECT_EQ(hud->compareRootLevel->active_self(), c.compareShown);
        EXPECT_EQ(hud->rewardRootLevel->active_self(), !c.compareShown);
        if (!c.compareShown) EXPECT_EQ(TextAt("Win/Reward/Received/Get/Total"), c.base[9]);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(HudTest, TheChoicesOfTheComparisonViewPayTheirTableOnce) {
    struct Choice {
        const char* button;
        int paid;
        bool watchAdShown;
    };
    for (Choice choice : {Choice{"TakeAdd", 400, false}, Choice{"TakeBase", 200, true}}) {
        SCOPED_TRACE(choice.button);
        // The TakeAdd round leaves this item switched off, so it is switched on again for the
        // TakeBase round, which expects to find it still showing.
        hud->watchAdItemLevel->set_active(true);
        hud->multipleNum = 2;
        hud->OpenWin();
        SetAdvertReady(true);
        PendingReward::Set(200);
        const int before = Money();
        hud->SetRewardInfo(100, 2, 0, 60, 0, 4, 0.5f, true);
        run_for(1.2);  // the win panel slid in and the reward view grew after its delay
        EXPECT_EQ(Money(), before);
        ASSERT_TRUE(engine::UiTestDriver::click(std::string("Canvas/Win/Reward/Compare/") + choice.button));
        if (choice.paid == 400) {
            // The multiplied reward waits for the video to pay out.
            EXPECT_EQ(Money(), before);
            EXPECT_TRUE(hud->compareRootLevel->active_self());
            WatchVideo();
        }
        EXPECT_EQ(Money() - before, choice.paid);
        EXPECT_FALSE(hud->compareRootLevel->active_self());
        EXPECT_TRUE(hud->rewardRootLevel->active_self());
        EXPECT_EQ(hud->watchAdItemLevel->active_self(), choice.watchAdShown);
        EXPECT_EQ(TextAt("Win/Reward/Received/Get/Total"), std::to_string(choice.paid));
        EXPECT_EQ(TextAt("Win/Reward/Received/Get/Row1/Price"), choice.paid == 400 ? "x200" : "x100");
        run_for(1.0);
        EXPECT_EQ(Money() - before, choice.paid);
    }
    EXPECT_EQ(NewErrors(), 0);
}

// Unlike the win tables, the advert table here keeps the base price, x4, and multiplies only the
// totals. No PendingReward is stored for this panel; the payment follows the figures handed to
// SetCareerRewardInfo.
TEST_F(HudTest, TheResultPanelShowsTwoRowsWithUnmultipliedPricesAndPaysItsChoice) {
    hud->multipleNum = 2;
    hud->addExtra = 5;
    hud->OpenResult();
    SetAdvertReady(true);
    const int before = Money();
    hud->SetCareerRewardInfo(4, 20, 0, 0, 2.0f, true);
    EXPECT_EQ(TextAt("Result/Reward/Compare/Base/Row1/Price"), "x4");
    EXPECT_EQ(TextAt("Result/Reward/Compare/Base/Row1/Num"), "x20");
    EXPECT_EQ(TextAt("Result/Reward/Compare/Base/Total"), "80");
    EXPECT_EQ(TextAt("Result/Reward/Compare/Add/Row1/Price"), "x4");
    // 4 * 20 = 80, times 2 plus 5 makes 165. The empty second row still gets the extra, 0 * 2 + 5
    // = 5, but the last total takes it once, so it stays 165 and not 170.
    EXPECT_EQ(TextAt("Result/Reward/Compare/Add/Row1/Total"), "165");
    EXPECT_EQ(TextAt("Result/Reward/Compare/Add/Row2/Total"), "5");
    EXPECT_EQ(TextAt("Result/Reward/Compare/Add/Total"), "165");
    EXPECT_EQ(Money(), before);
    run_for(2.7);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Result/Reward/Compare/TakeAdd"));
    EXPECT_EQ(Money(), before);
    WatchVideo();
    EXPECT_EQ(Money() - before, 165);
    EXPECT_EQ(TextAt("Result/Reward/Received/Get/Total"), "165");
    EXPECT_FALSE(hud->watchAdItemCareer->active_self());

    // Without an advert the result is paid at once.
    SetAdvertReady(false);
    hud->SetCareerRewardInfo(3, 20, 0, 0, 2.0f, true);
    // before is still the figure from the start of the test, so the 165 of the video stay in the
    // sum and 3 * 20 = 60 come on top.
    EXPECT_EQ(Money() - before, 165 + 60);
    EXPECT_TRUE(hud->rewardRootCareer->active_self());
}

TEST_F(HudTest, TheWinTablesPayTheSavedRewardWhateverTheirLabelsSay) {
    hud->OpenWin();
    SetAdvertReady(true);
    PendingReward::Set(200);
    hud->SetRewardInfo(100, 2, 0, 0, 0, 0, 0.0f, true);
    const int before = Money();

    // The base choice pays what the win saved, not what a label shows.
    hud->rewardBase.rewardTotal->set_text("2OO");
    // The label now holds two letters O, so it cannot be read as a number; the 200 come from
    // PendingReward, and no error is logged.
    hud->GetReward(false);
    EXPECT_EQ(Money() - before, 200);
    EXPECT_FALSE(PendingReward::Waiting());
    EXPECT_EQ(NewErrors(), 0);
    hud->GetReward(false);  // nothing is waiting any more
    EXPECT_EQ(Money() - before, 200);

    // An unreadable advert total pays the base reward; a missing one pays nothing and the reward waits.
    PendingReward::Set(200);
    hud->rewardAdd.rewardTotal->set_text("4OO");
    // Here the amount is read from the label. Reading fails on the letters, one error is logged,
    // and the waiting 200 are paid in place of the larger sum, which makes 200 + 200 = 400 so far.
    hud->GetReward(true);
    EXPECT_EQ(Money() - before, 400);
    EXPECT_EQ(NewErrors(), 1);
    PendingReward::Set(200);
    hud->rewardAdd.rewardTotal = nullptr;
    // With no label at all the reward is kept rather than spent, which is why Amount still gives
    // 200 afterwards.
    hud->GetReward(true);
    EXPECT_EQ(Money() - before, 400);
    EXPECT_EQ(NewErrors(), 2);
    EXPECT_EQ(PendingReward::Amount(), 200);

    // A figure past 32 bits is shown; the saved reward stops at the int range.
    PendingReward::Set(0);  // pays the waiting 200 first
    EXPECT_EQ(Money() - before, 600);
    Main::Sington()->GetUserData()->set_money(0);
    SetAdvertReady(false);
    PendingReward::Set(4000000000LL);
    // 2000000000 * 2 does not fit an int, so the table has to work in a wider type to show
    // 4000000000, while the payment ends at 2147483647. The advert total is still null from above,
    // and SetRewardInfo passes over it without a further error.
    hud->SetRewardInfo(2000000000, 2, 0, 0, 0, 0, 0.0f, true);
    EXPECT_EQ(TextAt("Win/Reward/Compare/Base/Total"), "4000000000");
    EXPECT_EQ(Money(), 2147483647);
    EXPECT_EQ(NewErrors(), 2);
}

// Time scale 0 is that of a paused game, and the delay and the growth must still run. At 1.2 of
// the 1.3 seconds the scale is exactly 0, and at 2.2 the growth is finished.
TEST_F(HudTest, TheRewardViewGrowsAfterItsDelayOnRealTime) {
    engine::Time::set_time_scale(0);
    hud->OpenWin();
    SetAdvertReady(false);
    hud->SetRewardInfo(10, 1, 0, 0, 0, 0, 1.3f, false);
    GameObject* reward = At("Win/Reward");
    run_for(1.2);
    EXPECT_EQ(ScaleOf(reward), 0.0f);
    run_for(1.0);
    EXPECT_FLOAT_EQ(ScaleOf(reward), 1.0f);
}

// --- texts ----------------------------------------------------------------------------------------

TEST(CarParkUICtrlTime, GetTimeStringShowsMinutesAndSeconds) {
    // Fractions of a second are cut off, not rounded, so 75.9 gives 01:15. Minutes run on past the
    // hour, 6000 / 60 = 100, and both parts are padded to at least two digits.
    const std::pair<float, const char*> cases[] = {
        {75.9f, "01:15"}, {3599.5f, "59:59"}, {6000.0f, "100:00"}, {1.0f, "00:01"}, {1000.0f, "16:40"}, {0.0f, "00:00"},
    };
    for (auto [t, text] : cases) EXPECT_EQ(CarParkUICtrl::GetTimeString(t), text) << t;
}

// The part before the comma goes to the count label and the part after it to its child Value.
TEST_F(HudTest, WinInfoSplitsTheCountsAtTheComma) {
    hud->OpenWin();
    hud->SetWinInfo(44, 30, "x2,x22", "x96,x5", 600);
    EXPECT_EQ(hud->nowGameGetMoney, 30);
    EXPECT_EQ(TextAt("Win/WinInfo/StarBonus"), "44");
    EXPECT_EQ(TextAt("Win/WinInfo/TimeBonus"), "30");
    EXPECT_EQ(TextAt("Win/WinInfo/TotalBonus"), "674");
    EXPECT_EQ(TextAt("Win/WinInfo/StarInfo"), "x2");
    EXPECT_EQ(TextAt("Win/WinInfo/StarInfo/Value"), "x22");
    EXPECT_EQ(TextAt("Win/WinInfo/TimeInfo"), "x96");
    EXPECT_EQ(TextAt("Win/WinInfo/TimeInfo/Value"), "x5");

    // A switched-off count keeps its second label.
    hud->timeInfo->game_object()->set_active(false);
    hud->SetWinInfo(0, 0, "x0,x22", "x7,x5", 0);
    EXPECT_EQ(hud->timeInfo->text(), "x7");
    EXPECT_EQ(hud->timeInfo->transform()->get_child(0)->game_object()->get_component<engine::Text>()->text(), "x5");

    hud->SetGoodInfo(600, "x3,x200");
    EXPECT_EQ(TextAt("Win/WinInfo/GoodsBonus"), "600");
    EXPECT_EQ(TextAt("Win/WinInfo/GoodInfo"), "x3");
    EXPECT_EQ(TextAt("Win/WinInfo/GoodInfo/Value"), "x200");
    // Without a comma the second label is emptied.
    hud->SetGoodInfo(0, "x0");
    EXPECT_EQ(TextAt("Win/WinInfo/GoodInfo"), "x0");
    EXPECT_EQ(TextAt("Win/WinInfo/GoodInfo/Value"), "");
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(HudTest, CopyValueCopiesEveryRowAndTheTotal) {
    hud->OpenWin();
    hud->rewardGet.SetValue(9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    hud->rewardBase.SetValue(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    hud->rewardGet.CopyValue(hud->rewardBase);
    const std::pair<const char*, const char*> expected[] = {
        {"Row1/Price", "x1"}, {"Row1/Num", "x2"}, {"Row1/Total", "3"}, {"Row2/Price", "x4"}, {"Row2/Num", "x5"},
        {"Row2/Total", "6"},  {"Row3/Price", "x7"}, {"Row3/Num", "x8"}, {"Row3/Total", "9"},  {"Total", "10"},
    };
    for (auto [cell, text] : expected) EXPECT_EQ(TextAt(std::string("Win/Reward/Received/Get/") + cell), text) << cell;

    // Labels missing on either side are skipped.
    RewardInfo partial;
    // partial has this one label and shares it with rewardGet. Its empty row references make
    // CopyValue leave Row1/Price at x1, and the later 77 shows up under rewardGet.
    partial.rewardTotal = hud->rewardGet.rewardTotal;
    hud->rewardGet.CopyValue(partial);
    EXPECT_EQ(TextAt("Win/Reward/Received/Get/Row1/Price"), "x1");
    partial.SetValue(1, 1, 1, 1, 1, 1, 1, 1, 1, 77);
    EXPECT_EQ(TextAt("Win/Reward/Received/Get/Total"), "77");
}

TEST_F(HudTest, InfoAndPassengerTextsGoToTheirLabels) {
    hud->ShowInfo("Accident!");
    EXPECT_EQ(TextAt("HUD/Info"), "Accident!");
    EXPECT_EQ(TextAt("Fail/OverInfo"), "Accident!");
    run_for(0.6);
    EXPECT_FLOAT_EQ(ScaleOf(At("HUD/Info")), 1.0f);
    hud->UpdatePeopleCountInfo("3/8");
    EXPECT_EQ(TextAt("HUD/UIBusInfo/People"), "3/8");
    hud->peopleCountText = nullptr;
    hud->UpdatePeopleCountInfo("4/8");
    EXPECT_EQ(TextAt("HUD/UIBusInfo/People"), "3/8");
    EXPECT_EQ(NewErrors(), 0);
}

// --- timer ------------------------------------------------------------------------------------------

TEST_F(HudTest, TheTimerIsRedrawnEveryFrameAndTheBarIsFullWithoutAReferenceTime) {
    // The rule is disabled by the fixture and does not count down, so the time stays as the test
    // writes it and 1000 reads exactly 16 * 60 + 40.
    auto* bar = At("HUD/TimeBar")->get_component<engine::Image>();
    hud->doubleTime = 0;
    rule->time = 1000;
    step();
    EXPECT_EQ(TextAt("HUD/Timer"), "16:40");
    EXPECT_FLOAT_EQ(bar->fill_amount(), 1.0f);

    engine::Time::set_time_scale(0);
    hud->doubleTime = 100;
    rule->time = 50;
    step();
    EXPECT_EQ(TextAt("HUD/Timer"), "00:50");
    // 50 against 100 gives 0.4 and not 0.5, so the fill is not the plain quotient of time and
    // doubleTime.
    EXPECT_FLOAT_EQ(bar->fill_amount(), 0.4f);
    rule->time = 75.9f;
    step();
    EXPECT_EQ(TextAt("HUD/Timer"), "01:15");
}

// --- panels -----------------------------------------------------------------------------------------

TEST_F(HudTest, StartRemovesTheMaskLaterAndParksThePausePanelOutOfSight) {
    EXPECT_EQ(recorder->freashCtrl, 1);
    GameObject* pause = At("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->active_self());
    EXPECT_FLOAT_EQ(pause->get_component<engine::RectTransform>()->anchored_position().y, 1000.0f);  // out of sight on a taller screen too
    engine::Vector2 resume;
    ASSERT_TRUE(engine::UiTestDriver::screen_center(*At("Pause/Resume"), resume));
    EXPECT_GT(resume.y, 720.0f);  // above the top edge of the screen
    for (const char* panel : {"Win", "Fail", "Result"}) EXPECT_FALSE(At(panel)->active_self()) << panel;
    EXPECT_TRUE(hud->blackmask);
    run_for(0.6);
    EXPECT_FALSE(hud->blackmask);
}

// The switch-off comes one second after ClosePause on real time, since the time scale is 0: still
// active at 0.9 seconds, off at 1.1.
TEST_F(HudTest, ClosePauseSlidesThePanelOutAndSwitchesItOffASecondLaterWhilePaused) {
    hud->OpenPause();
    run_for(0.6);
    EXPECT_TRUE(engine::UiTestDriver::can_press(*At("Pause/Resume")));
    engine::Time::set_time_scale(0);
    const int posts = recorder->freashCtrl;
    hud->ClosePause();
    EXPECT_EQ(recorder->freashCtrl, posts + 1);
    run_for(0.9);
    EXPECT_TRUE(hud->pause->active_self());
    run_for(0.2);
    EXPECT_FALSE(hud->pause->active_self());

    // Opened again within the second, the panel stays.
    hud->OpenPause();
    run_for(0.6);
    hud->ClosePause();
    // Reopening at 0.5 seconds and running 1.0 more passes the moment, one second after closing,
    // when the earlier ClosePause would have switched the panel off. OpenPause has to keep that
    // from happening.
    run_for(0.5);
    hud->OpenPause();
    run_for(1.0);
    EXPECT_TRUE(hud->pause->active_self());
    EXPECT_TRUE(engine::UiTestDriver::can_press(*At("Pause/Resume")));
}

TEST_F(HudTest, TheFailPanelOpensOnce) {
    GameObject* fail = hud->fail.get();
    const int before = fail->set_active_calls();
    hud->OpenFail();
    hud->OpenFail();
    EXPECT_TRUE(hud->isShowFail);
    EXPECT_TRUE(fail->active_self());
    EXPECT_EQ(fail->set_active_calls(), before + 1);
    run_for(0.6);
    EXPECT_TRUE(engine::UiTestDriver::can_press(*At("Fail/Retry")));
}

// SetMode(true) hides the best time and best star objects and SetMode(false) shows them again.
// Repeating the current mode must not touch them, which the call count shows.
TEST_F(HudTest, ModeListsAndTheCutSceneListSwitchOnlyWhatDiffers) {
    GameObject* best = At("HUD/BestTime");
    const int calls = best->set_active_calls();
    hud->SetMode(false);
    EXPECT_EQ(best->set_active_calls(), calls);
    hud->SetMode(true);
    EXPECT_FALSE(best->active_self());
    EXPECT_FALSE(At("HUD/BestStar2")->active_self());
    hud->SetMode(false);
    EXPECT_TRUE(best->active_self());

    GameObject* hudRoot = At("HUD");
    hud->HideGameUI();
    EXPECT_FALSE(hudRoot->active_self());
    hud->ShowGameUI();
    EXPECT_TRUE(hudRoot->active_self());
}

// --- result buttons -------------------------------------------------------------------------------

TEST_F(HudTest, SetNextButtonChoosesTheResultButtons) {
    auto user = Main::Sington()->GetUserData();
    user->set_nowlevel(2);
    auto row = Main::Sington()->GetNowLevelData(2);
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->levelRewardItems().empty());
    hud->OpenWin();
    auto states = [&] {
        return std::string(hud->nextlevelButton->active_self() ? "N" : "-") +
               (hud->levelSelectButton->active_self() ? "L" : "-") + (hud->garageButton->active_self() ? "G" : "-");
    };

    // A level reward waits in the level list: the list's button beside Next, no garage.
    rule->SetNextButton();
    EXPECT_EQ(states(), "NL-");

    // Claimed, and the scene's states stay with the default limit.
    row->set_hadRewarded(true);
    hud->nextlevelButton->set_active(true);
    hud->garageButton->set_active(true);
    rule->SetNextButton();
    EXPECT_EQ(states(), "NLG");

    // Up to the limit only the next level is offered.
    hud->onlyNextButtonLevelLimit = 2;
    // The limit is inclusive: level 2 with limit 2 falls under it, level 3 does not.
    rule->SetNextButton();
    EXPECT_EQ(states(), "N--");
    user->set_nowlevel(3);
    Main::Sington()->GetNowLevelData(3)->set_hadRewarded(true);
    // The level list was switched off by the previous call and is switched on by hand; Next on and
    // garage off are left over from that call.
    hud->levelSelectButton->set_active(true);
    rule->SetNextButton();
    EXPECT_EQ(states(), "NL-");
    EXPECT_EQ(NewErrors(), 0);
}

// The comparison is asked for, but no advert is ready, so SetRewardInfo takes the paying route.
// The buttons can be pressed at 0.6 seconds, before the reward view's own delay of 1.0 has passed.
TEST_F(HudTest, AnImmediatePaymentShowsTheResultButtonsAndSnapsRateOverShown) {
    hud->OpenWin();
    Main::Sington()->GetUserData()->set_nowlevel(1);
    SetAdvertReady(false);
    hud->SetRewardInfo(22, 1, 0, 0, 0, 0, 1.0f, true);
    run_for(0.6);
    // A career win offers the next level, and the level list where its reward waits.
    EXPECT_TRUE(engine::UiTestDriver::can_press(*At("Win/Buttons/Next")));
    EXPECT_TRUE(engine::UiTestDriver::can_press(*At("Win/Buttons/LevelSelect")));
    EXPECT_FLOAT_EQ(ScaleOf(At("Win/RateOver")), 1.0f);
}

} // namespace
} // namespace hud_tests
