// The lottery screen in the shipped garage: opened from the top bar, the
// first free spin and its counters, each kind of prize paid once, a spin or a
// tip cut off by a closed app, and the day's spin markers across a day change.

#include <gtest/gtest.h>

#include "engine/core/Report.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/UnLockItemData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/ItemsTipW.h"
#include "garage/lottery/DailyLotteryReward.h"
#include "garage/lottery/LotteryItemClaimDialog.h"
#include "garage/lottery/LotteryReward.h"
#include "garage/lottery/LotteryWheelControl.h"
#include "tests/garage/lottery/LotteryFixture.h"

namespace {

using namespace lottery_test;
using Orvane::Widget::WidgetName;

constexpr const char* kPanel = "Canvas/SpinPrizeWheelPanel(Clone)";

class LotteryScreenTest : public LotteryFixture {
protected:
    LotteryReward* OpenLottery() {
        Open();
        PopAll();
        EXPECT_TRUE(Click("Canvas/TopBar/Spin"));
        run_for(0.5);
        EXPECT_EQ(Top(), WidgetName::SpinPrizeWheelPanel);
        auto* panel = engine::UiTestDriver::find(kPanel);
        return panel ? panel->get_component<LotteryReward>() : nullptr;
    }
    std::string Path(const std::string& tail) { return std::string(kPanel) + "/" + tail; }
    ItemsTipW* Tip() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        return manager ? dynamic_cast<ItemsTipW*>(manager->GetTopWidget()) : nullptr;
    }
    bool TipOpen() { return Tip() != nullptr; }
    // The reward tip runs to its end (6.5 s), closes and runs its back
    // action; the screen it covered shows again.
    void FinishTip() {
        ASSERT_TRUE(TipOpen());
        run_for(6.5);
        EXPECT_FALSE(TipOpen());
        run_for(1);
        EXPECT_EQ(Top(), WidgetName::SpinPrizeWheelPanel);
    }
    // A spin forced to the row with that key, run to its prize.
    void Win(LotteryReward* screen, const std::string& key) {
        int index = -1;
        for (std::size_t i = 0; i < screen->viewDatas.size(); ++i)
            if (screen->viewDatas[i]->key == key) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << key;
        screen->StartAction(index);
        run_for(6);
    }
    int Coins() { return User()->money(); }
};

TEST_F(LotteryScreenTest, TheFirstFreeSpinWinsTheHundredCoinsPaidWhenTheTipCloses) {
    LotteryReward* screen = OpenLottery();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->viewDatas.size(), 18u);
    const int coins = Coins();
    EXPECT_TRUE(screen->lotteryButton->game_object()->active_self());
    ASSERT_TRUE(Click(Path("Spin")));
    // A second press while the wheel turns starts nothing.
    run_for(0.5);
    ASSERT_TRUE(Click(Path("Spin")));
    EXPECT_TRUE(screen->lottery->inAction());
    run_for(6);
    EXPECT_TRUE(engine().report().contains("lottery prize Lottery9 CashPack 100"));
    EXPECT_EQ(engine::prefs().get_int("HaveHasGotFirstFree"), 1);
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 1);
    EXPECT_EQ(engine::prefs().get_int("UsedNormalSpin_Day"), 100);
    EXPECT_FALSE(screen->lotteryButton->game_object()->active_self());
    EXPECT_TRUE(screen->watchaAdButton->active_self());
    // The reward tip shows the prize's icon and text; the screen's own claim dialog stays shut.
    ASSERT_TRUE(TipOpen());
    EXPECT_FALSE(screen->claimDialog->game_object()->active_self());
    auto record = ViewData::GetTargetData(screen->viewDatas, "Lottery9");
    ASSERT_FALSE(Tip()->icons.empty());
    EXPECT_EQ(Tip()->icons[0]->sprite(), record->iconSprite);
    EXPECT_EQ(Tip()->infoText->text(), record->unLockItem->info());
    EXPECT_EQ(Coins(), coins);
    FinishTip();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(engine::prefs().get_int("LotteryPendingCash"), 0);
    LotteryReward::PayPendingCash();
    EXPECT_EQ(Coins(), coins + 100);
    // The next prize is forced too: one more spin, which spins again by itself.
    screen->StartAction();
    run_for(5.5);
    EXPECT_TRUE(engine().report().contains("lottery prize Lottery3 LotteryChance"));
    EXPECT_FALSE(TipOpen());
    run_for(1);
    EXPECT_TRUE(screen->lottery->inAction());
}

// One more spin spins again by itself with ranges drawn for the new count:
// the chain of spins ends on a prize of another kind, each spin counted.
TEST_F(LotteryScreenTest, AChainOfOneMoreSpinsEndsOnAnotherPrize) {
    LotteryReward* screen = OpenLottery();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Click(Path("Spin")));
    run_for(6);
    FinishTip();
    ASSERT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 1);
    std::size_t seen = engine().report().lines().size();
    screen->StartAction();
    int prizes = 0, chances = 0;
    bool ended = false;
    for (int second = 0; second < 120 && !ended; ++second) {
        run_for(1);
        const auto& lines = engine().report().lines();
        for (; seen < lines.size(); ++seen) {
            if (lines[seen].rfind("lottery prize ", 0) != 0) continue;
            ++prizes;
            if (lines[seen].find(" LotteryChance") != std::string::npos) ++chances;
            else ended = true;
        }
    }
    ASSERT_TRUE(ended) << prizes << " prizes, all one more spin";
    EXPECT_GE(chances, 1);  // the forced one more spin came first
    EXPECT_LE(chances, 3);
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 1 + prizes);
    run_for(8);
    EXPECT_FALSE(screen->lottery->inAction());
}

TEST_F(LotteryScreenTest, EachKindOfPrizeIsPaidOnce) {
    LotteryReward* screen = OpenLottery();
    Won(5);
    screen->RefreshData();
    EXPECT_EQ(screen->viewDatas.size(), 18u);  // rows read again find their records
    // A vehicle: the electric bus, whose one prize is then used up.
    ASSERT_FALSE(Car("car8")->isunlock());
    Win(screen, "Lottery12");
    EXPECT_TRUE(Car("car8")->isunlock());
    EXPECT_EQ(DataExtensions::TryGetCustom<UnLockItemData>("carUnlock7")->goodCount(), 0);
    // A tip without back action: closed early, it pays nothing more.
    ASSERT_TRUE(TipOpen());
    Tip()->CloseTip();
    EXPECT_FALSE(TipOpen());
    // Now it shows its fallback, five hundred coins, with the weight of its own row.
    auto record = ViewData::GetTargetData(screen->viewDatas, "Lottery12");
    EXPECT_EQ(record->unLockItem->Key(), "LotteryRewardCoin12");
    const int coins = Coins();
    Win(screen, "Lottery12");
    EXPECT_EQ(Coins(), coins);
    FinishTip();
    EXPECT_EQ(Coins(), coins + 500);

    // A paint: the first paint still locked is unlocked, each time another one.
    Win(screen, "Lottery6");
    EXPECT_TRUE(DataExtensions::TryGetCustom<ItemData>("car1_Paint2")->isunlock());
    FinishTip();
    Win(screen, "Lottery6");
    EXPECT_TRUE(DataExtensions::TryGetCustom<ItemData>("car1_Paint3")->isunlock());
    EXPECT_FALSE(DataExtensions::TryGetCustom<ItemData>("car1_Paint4")->isunlock());
    FinishTip();

    // Nothing: the empty event, no tip.
    int empty = 0;
    screen->emptyRewardAction.add_listener([&] { ++empty; });
    Win(screen, "Lottery8");
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(TipOpen());
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 10);
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(LotteryScreenTest, AClosedAppNeitherLosesNorDoublesAPrize) {
    LotteryReward* screen = OpenLottery();
    const int coins = Coins();
    // Cut off during the spin: nothing was drawn, the free spin is still there.
    screen->StartAction();
    run_for(1);
    engine().scenes().load_scene("Cover");
    run_for(6);
    EXPECT_EQ(engine::prefs().get_int("HaveHasGotFirstFree"), 0);
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 0);
    EXPECT_EQ(Coins(), coins);
    // Cut off with the cash pack's tip open: paid at the next garage visit, once.
    screen = OpenLottery();
    ASSERT_TRUE(Click(Path("Spin")));
    run_for(6);
    ASSERT_TRUE(TipOpen());
    EXPECT_EQ(engine::prefs().get_int("LotteryPendingCash"), 100);
    engine().scenes().load_scene("Cover");
    run_for(1);
    EXPECT_EQ(Coins(), coins);
    Open();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(engine::prefs().get_int("LotteryPendingCash"), 0);
    Open();
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(LotteryScreenTest, EverySpinnerStyleOfTheScreenPaysThePrizeItEndsOn) {
    LotteryReward* screen = OpenLottery();
    Won(5);
    const char* rows[] = {"Lottery4", "Lottery15", "Lottery1"};
    int i = 0;
    for (const char* style : {"Wheel", "Row", "Frame"}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(Click(Path(std::string("Styles/") + style)));
        EXPECT_EQ(screen->lottery->game_object()->name(), style);
        EXPECT_EQ(screen->lottery->items.size(), 18u);
        Win(screen, rows[i]);
        // Some styles turn longer than the wheel.
        for (int step = 0; step < 10 && !TipOpen(); ++step) run_for(0.5);
        EXPECT_TRUE(engine().report().contains(std::string("lottery prize ") + rows[i] + " CashPack")) << rows[i];
        FinishTip();
        ++i;
    }
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), 8);
}

TEST_F(LotteryScreenTest, TheDaysSpinMarkersHoldForTheirDayOnly) {
    engine().clock().set(2026, 5, 30, 12);  // day 150
    DailyLotteryReward::set_HasUsedWatchAdSpin(true);
    EXPECT_EQ(engine::prefs().get_int("UsedWatchAdSpin_day"), 150);
    EXPECT_TRUE(DailyLotteryReward::HasUsedWatchAdSpin());
    EXPECT_FALSE(DailyLotteryReward::HasUsedNormalSpin());
    DailyLotteryReward daily;
    daily.FinishSpinAction();
    EXPECT_TRUE(DailyLotteryReward::HasUsedNormalSpin());
    engine().clock().set(2026, 5, 31, 0, 0, 1);
    EXPECT_FALSE(DailyLotteryReward::HasUsedNormalSpin());
    EXPECT_FALSE(DailyLotteryReward::HasUsedWatchAdSpin());
    DailyLotteryReward::set_HasUsedNormalSpin(false);
    EXPECT_EQ(engine::prefs().get_int("UsedNormalSpin_Day"), -1);
    for (auto [set, get] : {std::pair{&DailyLotteryReward::set_HasGotFirSpinReward, &DailyLotteryReward::HasGotFirSpinReward},
                            std::pair{&DailyLotteryReward::set_HasOpenSpinPanel, &DailyLotteryReward::HasOpenSpinPanel}}) {
        EXPECT_FALSE(get());
        set(true);
        EXPECT_TRUE(get());
        set(false);
        EXPECT_FALSE(get());
    }
}

} // namespace
