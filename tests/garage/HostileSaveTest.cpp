// Saved values the player's file may hold that the game never writes: each is
// read as a value in its range (or skipped) with a log line, never used as it
// stands. And the refills over the device clock across the turn of the year
// and a year away.

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/OilAdder.h"
#include "garage/PPAdder.h"
#include "garage/RefillStamp.h"
#include "garage/lottery/DailyLotteryReward.h"
#include "garage/lottery/LotteryReward.h"
#include "tests/garage/EconomyFixture.h"
#include "tests/garage/lottery/LotteryFixture.h"

namespace {

using economy_test::EconomyTest;

class HostileSaveTest : public EconomyTest {
protected:
    // A restart on a save holding only what `save` writes.
    void StartOn(const std::function<void(engine::Prefs&)>& save) {
        // The order matters: the store is emptied first so the restart finds nothing saved, and
        // the values are written afterwards, through the restarted engine's prefs. Callers read
        // the user or load a scene only after this returns.
        store().clear();
        restart();
        save(engine::prefs());
    }
    // Stamps are saved as text, here as seconds with three decimals; the buffer has ample room for
    // the present-day values passed in.
    static std::string Stamp(double seconds) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", seconds);
        return text;
    }
};

// One row of the table: what to save, which getter to read and what must come back. The getter's
// result is widened to double so that whole-number and float fields share one type, and INT_MAX
// still fits exactly. The logged text is only a part of the expected line.
struct ValueCase {
    const char* name;
    std::function<void(engine::Prefs&)> save;
    std::function<double(UserDataData&)> read;
    double expected;
    const char* logged;
};

TEST_F(HostileSaveTest, TheUserRowsValuesAreReadInTheirRanges) {
    // Three outcomes are covered. A number outside its range moves to the nearest end: fuel -50
    // reads 0, lives of INT_MAX read 5. A value of another kind is converted: the text "1000"
    // gives 1000 coins and 250.4 gives 250. Text that is no number is skipped, so the fuel "full"
    // reads 100.
    const ValueCase cases[] = {
        {"fuel below empty", [](auto& p) { p.set_float("UserData_gameOil", -50); }, [](auto& u) { return u.gameOil(); }, 0,
         "\"UserData_gameOil\" -50 is out of range"},
        {"fuel past the tank", [](auto& p) { p.set_float("UserData_gameOil", 1e30f); },
         [](auto& u) { return u.gameOil(); }, 100, "\"UserData_gameOil\""},
        {"no tank", [](auto& p) { p.set_float("UserData_MaxOil", 0); }, [](auto& u) { return u.MaxOil(); }, 1,
         "\"UserData_MaxOil\" 0 is out of range"},
        {"a tank below nothing", [](auto& p) { p.set_float("UserData_MaxOil", -100); },
         [](auto& u) { return u.MaxOil(); }, 1, "\"UserData_MaxOil\" -100 is out of range"},
        {"a refill time below nothing", [](auto& p) { p.set_float("UserData_oilAddTime", -5); },
         [](auto& u) { return u.oilAddTime(); }, 1, "\"UserData_oilAddTime\" -5 is out of range"},
        {"lives below none", [](auto& p) { p.set_int("UserData_gamePP", -5); }, [](auto& u) { return u.gamePP(); }, 0,
         "\"UserData_gamePP\" -5 is out of range"},
        {"lives past the most", [](auto& p) { p.set_int("UserData_gamePP", INT_MAX); },
         [](auto& u) { return u.gamePP(); }, 5, "\"UserData_gamePP\" 2147483647 is out of range"},
        {"a lives period below nothing", [](auto& p) { p.set_float("UserData_ppAddTime", -1); },
         [](auto& u) { return u.ppAddTime(); }, 1, "\"UserData_ppAddTime\" -1 is out of range"},
        {"coins saved as text", [](auto& p) { p.set_string("UserData_money", "1000"); },
         [](auto& u) { return u.money(); }, 1000, "\"UserData_money\" is of another kind"},
        {"coins saved as a fraction", [](auto& p) { p.set_float("UserData_money", 250.4f); },
         [](auto& u) { return u.money(); }, 250, "\"UserData_money\" is of another kind"},
        {"fuel saved as a whole number", [](auto& p) { p.set_int("UserData_gameOil", 40); },
         [](auto& u) { return u.gameOil(); }, 40, "\"UserData_gameOil\" is of another kind"},
        {"fuel saved as words", [](auto& p) { p.set_string("UserData_gameOil", "full"); },
         [](auto& u) { return u.gameOil(); }, 100, "\"UserData_gameOil\" is not a number; it is skipped"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied store, so a bad value from one row can't affect the
        // next.
        StartOn(c.save);
        ASSERT_TRUE(user());
        EXPECT_DOUBLE_EQ(c.read(*user()), c.expected);
        EXPECT_TRUE(log().contains(c.logged));
    }
    // A game data without the first level's row says so.
    EXPECT_TRUE(log().contains("has no row \"level1\""));
}

TEST_F(HostileSaveTest, StampsThatCannotBeAMomentRestartTheRefillAndLivesNeverWrap) {
    // A fuel stamp long before 1970 fills nothing.
    StartOn([](auto& p) {
        // Fuel starts at 10, well under the full 100, so a refill wrongly granted for the huge gap
        // would show.
        p.set_float("UserData_gameOil", 10);
        p.set_int("fristStart_Oil", 1);
        p.set_string("lastRemainTime_Oil", "-1e300");
    });
    load("Garage");
    OilAdder::GetSington();
    run_frames(3);
    EXPECT_FLOAT_EQ(user()->gameOil(), 10);
    EXPECT_TRUE(log().contains("lastRemainTime_Oil -1e300 lies before 1970"));
    // A lives stamp years in the past brings the most lives, never a wrapped count.
    StartOn([](auto& p) {
        p.set_int("UserData_gamePP", 1);
        p.set_int("fristStart_Life", 1);
    });
    // 4e8 seconds is more than twelve years. The stamp is written before the scene loads, so that
    // it is in place when the adder starts.
    engine::prefs().set_string("lastRemainTime", Stamp(RefillStamp::Now() - 4e8));
    load("Garage");
    PPAdder::GetSington();
    run_frames(3);
    EXPECT_EQ(user()->gamePP(), 5);
    // A stamp of the older form (seconds of this year) is a moment of this year: 9.5 periods ago.
    StartOn([](auto& p) {
        p.set_float("UserData_gameOil", 10);
        p.set_int("fristStart_Oil", 1);
    });
    // 95 seconds are 9.5 periods, so a period is 10 seconds. The nine whole periods add one unit
    // each, 10 + 9 = 19, and the half period adds nothing yet.
    engine::prefs().set_string("lastRemainTime_Oil", Stamp(engine().clock().now().year_seconds() - 95));
    load("Garage");
    OilAdder::GetSington();
    run_frames(3);
    EXPECT_FLOAT_EQ(user()->gameOil(), 19);
    EXPECT_TRUE(log().contains("of the older form"));
}

TEST_F(HostileSaveTest, FuelAndLivesRefillAcrossTheNewYearAndAfterAYear) {
    // Both dates would mislead a count of seconds within the year: noon on 3 January lies far
    // below noon on 29 December, and 30 December a year later looks like a gap of one day, though
    // 366 have passed.
    struct Away {
        const char* name;
        int year, month, day;
    } aways[] = {{"five days over 1 January", 2027, 1, 3}, {"a year and a day", 2027, 12, 30}};
    for (const Away& a : aways) {
        SCOPED_TRACE(a.name);
        StartOn([](auto&) {});
        // The clock is set before the scene loads, so the first visit's refill stamps belong to
        // December 2026.
        engine().clock().set(2026, 12, 29, 12);
        load("Garage");
        OilAdder::GetSington();
        PPAdder::GetSington();
        step();
        // Fuel and lives are lowered only once both adders run, and the restart that follows keeps
        // the store, so the second visit begins from 10 and 1 with the earlier stamps.
        user()->set_gameOil(10);
        user()->set_gamePP(1);
        restart();
        // The clock is set again after the restart and before the load, so the adders see the
        // whole absence when they start.
        engine().clock().set(a.year, a.month, a.day, 12);
        load("Garage");
        OilAdder::GetSington();
        PPAdder::GetSington();
        run_frames(3);
        EXPECT_FLOAT_EQ(user()->gameOil(), 100);
        EXPECT_EQ(user()->gamePP(), 5);
    }
}

class HostileShippedDataTest : public lottery_test::LotteryFixture {};

TEST_F(HostileShippedDataTest, TheWaitingCashIsPaidOnlyAsCoinsAndTheCounterStopsAtItsEnd) {
    struct Case {
        const char* name;
        std::function<void()> save;
        int paid;
        const char* logged;
    } cases[] = {
        {"below nothing", [] { engine::prefs().set_int("LotteryPendingCash", -50); }, 0, "is below 0; it is dropped"},
        {"a fraction", [] { engine::prefs().set_float("LotteryPendingCash", 100.0f); }, 100, "it is read as 100"},
        {"words", [] { engine::prefs().set_string("LotteryPendingCash", "lots"); }, 0, "is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.save();
        // The cases share one save and the balance carries over, so each payment is measured
        // against the coins held just before it.
        const int coins = User()->money();
        LotteryReward::PayPendingCash();
        EXPECT_EQ(User()->money(), coins + c.paid);
        EXPECT_TRUE(log().contains(c.logged));
        // The fallback of -1 tells a stored 0 from a missing key: the waiting sum is set to zero
        // in each case, whether it was paid or dropped.
        EXPECT_EQ(engine::prefs().get_int("LotteryPendingCash", -1), 0);
    }
    // A count of prizes at the end of its range stays there on the next spin.
    Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/TopBar/Spin"));
    run_for(0.5);
    auto* panel = engine::UiTestDriver::find("Canvas/SpinPrizeWheelPanel(Clone)");
    ASSERT_TRUE(panel);
    auto* screen = panel->get_component<LotteryReward>();
    engine::prefs().set_int("HaveHasGotFirstFree", 1);
    // The count is put at INT_MAX before RefreshData, so the screen works from it; one more prize
    // added plainly would overflow the int.
    Won(INT_MAX);
    screen->RefreshData();
    // The prize is found by its key, not by a fixed position. If it is absent the index stays -1,
    // and the assertion below ends the test before StartAction could get it.
    int index = -1;
    for (std::size_t i = 0; i < screen->viewDatas.size(); ++i)
        if (screen->viewDatas[i]->key == "Lottery8") index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    screen->StartAction(index);
    // Gives the spin time to finish before the count is read.
    run_for(6);
    EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), INT_MAX);
    // A negative count reads as none.
    Won(-4);
    EXPECT_EQ(DailyLotteryReward::HasGotRewardIndex(), 0);
}

TEST_F(HostileShippedDataTest, ACurrentLevelOutOfRangeIsSetIntoIt) {
    for (int stored : {9999, -3, 0}) {
        SCOPED_TRACE(stored);
        // Each value gets an emptied store and a new engine, whose content must be registered
        // again. The level is written before the first User() call, which then meets the stored
        // value.
        store().clear();
        restart_engine();
        content::register_content(engine());
        engine::prefs().set_int("UserData_nowlevel", stored);
        // Levels run from 1 to 40 here: 9999 comes down to 40, while -3 and 0 both come up to 1.
        EXPECT_EQ(User()->nowlevel(), stored > 0 ? 40 : 1);
        EXPECT_TRUE(log().contains("The current level " + std::to_string(stored) + " is out of range"));
    }
}

} // namespace
