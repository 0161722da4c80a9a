// The daily bonus calendar: the day cells claimed along consecutive days, a
// missed day back to the first cell, the end of the calendar, the year's
// turn, a clock moved back, repeated openings of one day, the advert extra
// and the claim paid once its cell's reward has played.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "garage/CoinItem.h"
#include "garage/DailyBonusControl.h"
#include "garage/DayBonusData.h"
#include "garage/DayLayoutMove.h"
#include "garage/GetRewardAnim.h"
#include "garage/OneDayItem.h"
#include "support/EngineTest.h"

namespace {

// Drives the calendar through short-lived panels: a test sets the day, opens a panel, claims and
// destroys it. What one opening hands to the next is the stored state (NowDay, DayNumber,
// HasGotReward, HasGotADsReward), so a test can also write those keys itself before it opens the
// panel.
class DailyCalendarTest : public testing_support::EngineTest {
protected:
    // Sets the device's day (of 2026, day 1 = 1 January).
    void Day(int day) {
        // The day is an offset in seconds from 09:00 on 1 January: day 100 adds 99 * 86400 s. The
        // year stays 2026, so going from day 365 to day 1 sets the clock back while the day number
        // wraps.
        engine().clock().set(2026, 1, 1, 9, 0, (day - 1) * 86400.0);
        // A failed ASSERT returns from Day alone; the calling test still runs on.
        ASSERT_EQ(engine().clock().now().day_of_year(), day);
    }
    // A calendar of `cells` plain day cells, opened today; each claim of cell i adds to paid[i].
    DailyBonusControl* Open(int cells, DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart) {
        // The loop type and the cells are set before the step, so the panel's first frame already
        // finds the whole calendar.
        auto* go = engine::GameObject::create("DailyPanel");
        auto* bonus = go->add_component<DailyBonusControl>();
        bonus->dayLoop = loop;
        // The counts start again at each opening, so paid tells what this window paid and not the
        // sum over several.
        paid.assign(static_cast<std::size_t>(cells), 0);
        for (int i = 0; i < cells; ++i) {
            auto* cell = engine::GameObject::create("Day", go->transform())->add_component<OneDayItem>();
            // The normal claim adds 1 and the advert extra 10, so one number tells them apart: 11
            // is one of each, 20 would be the advert paid twice.
            cell->todayReward.add_listener([this, i] { paid[static_cast<std::size_t>(i)] += 1; });
            cell->watchADsReward.add_listener([this, i] { paid[static_cast<std::size_t>(i)] += 10; });
            bonus->dayList.emplace_back(cell);
        }
        step();
        return bonus;
    }
    // Opens the calendar on the day and makes the normal claim; answers the cell claimed.
    int ClaimOn(int day, int cells = 7, DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart) {
        // The panel is destroyed and a frame stepped before the answer is read, so the next
        // ClaimOn meets no old panel and takes up the streak from the stored keys. The answer is
        // the stored DayNumber, a cell index counted from 0.
        Day(day);
        DailyBonusControl* bonus = Open(cells, loop);
        bonus->OnClickGetRewards();
        engine::destroy(bonus->game_object());
        step();
        return engine::prefs().get_int("DayNumber");
    }
    std::vector<int> paid;
};

struct DaysCase {
    const char* name;
    // days and cell run in parallel: got is compared with cell as a whole, so both need the same
    // length.
    std::vector<int> days;  // the days of the claims, in order
    int cells;
    DailyBonusControl::loopType loop;
    std::vector<int> cell;  // the cell claimed on each
};

class DailyDaysTest : public DailyCalendarTest, public testing::WithParamInterface<DaysCase> {};

TEST_P(DailyDaysTest, ClaimsMoveAlongTheCells) {
    const DaysCase& c = GetParam();
    std::vector<int> got;
    for (int day : c.days) got.push_back(ClaimOn(day, c.cells, c.loop));
    EXPECT_EQ(got, c.cell) << c.name;
}

using L = DailyBonusControl::loopType;
// With 3 cells, the fourth claim in a row would be cell 3, past the last index 2: restart goes
// back to 0, continueLastDay stays on 2. The day number drops in both of the last two cases, but
// 365 to 1 carries the streak on to cell 2, while 101 to 90 starts again at cell 0.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyDaysTest,
    testing::Values(DaysCase{"streak", {100, 101, 102}, 7, L::restart, {0, 1, 2}},
                    DaysCase{"missed day", {100, 101, 103}, 7, L::restart, {0, 1, 0}},
                    DaysCase{"restart after the last cell", {10, 11, 12, 13}, 3, L::restart, {0, 1, 2, 0}},
                    DaysCase{"stay on the last cell", {10, 11, 12, 13, 14}, 3, L::continueLastDay, {0, 1, 2, 2, 2}},
                    DaysCase{"over the turn of the year", {364, 365, 1}, 7, L::restart, {0, 1, 2}},
                    DaysCase{"clock moved back", {100, 101, 90}, 7, L::restart, {0, 1, 0}}),
    [](const testing::TestParamInfo<DaysCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "missed
        // day" becomes "missed_day".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// The calendar moves on at the opening and not at the claim: after cell 0 on day 100, the first
// opening on day 101 already stores DayNumber 1. Two more openings and the claim itself leave it
// at 1.
TEST_F(DailyCalendarTest, OpeningTheCalendarAgainOnADayDoesNotMoveItOn) {
    ClaimOn(100);
    Day(101);
    for (int i = 0; i < 3; ++i) {
        DailyBonusControl* bonus = Open(7);
        engine::destroy(bonus->game_object());
        step();
    }
    EXPECT_EQ(engine::prefs().get_int("DayNumber"), 1);
    EXPECT_EQ(ClaimOn(101), 1);
}

TEST_F(DailyCalendarTest, AStoredCellBeyondTheCalendarIsClampedToItsLastCell) {
    Day(50);
    // A claim made yesterday keeps the streak alive, so the opening carries on from the stored
    // cell 12. Seven cells end at index 6, and that is the cell stored and paid.
    engine::prefs().set_int("NowDay", 49);
    engine::prefs().set_int("HasGotReward", 1);
    engine::prefs().set_int("DayNumber", 12);
    DailyBonusControl* bonus = Open(7, L::continueLastDay);
    bonus->OnClickGetRewards();
    EXPECT_EQ(engine::prefs().get_int("DayNumber"), 6);
    EXPECT_EQ(paid[6], 1);
}

// Two cases break DayNumber and two break HasGotReward. A cell of 50 is brought to 6 and one of -9
// to 0; a flag of -1 or 7 counts as not claimed, so cell 2 still pays.
TEST_F(DailyCalendarTest, SavedDayStateOutOfRangeOnTheDayOfAClaimIsPutRightAndPays) {
    struct Case {
        const char* name;
        int dayNumber, hasGot;
        int cell;  // the cell that pays
    } cases[] = {{"a cell beyond the calendar", 50, 0, 6},
                 {"a cell below the first", -9, 0, 0},
                 {"a claim flag of -1", 2, -1, 2},
                 {"a claim flag of 7", 2, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Day(50);
        engine::prefs().set_int("NowDay", 50);  // today: the new-day check leaves the state as it is
        engine::prefs().set_int("DayNumber", c.dayNumber);
        engine::prefs().set_int("HasGotReward", c.hasGot);
        DailyBonusControl* bonus = Open(7);
        EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
        bonus->OnClickGetRewards();
        EXPECT_EQ(paid[static_cast<std::size_t>(c.cell)], 1);
        EXPECT_EQ(engine::prefs().get_int("HasGotReward"), 1);
        // The log has to name the key that was out of range: DayNumber in the cases whose flag is
        // a plain 0, HasGotReward in the other two.
        EXPECT_TRUE(log().contains(c.hasGot == 0 ? "\"DayNumber\"" : "\"HasGotReward\""));
        engine::destroy(bonus->game_object());
        step();
    }
}

TEST_F(DailyCalendarTest, TheAdvertExtraPaysOnceBesideTheNormalClaim) {
    Day(100);
    DailyBonusControl* bonus = Open(7);
    // The advert extra first: the normal claim stays open.
    bonus->FinishWatchAd();
    // The repeated call pays nothing: 10 and not 20.
    bonus->FinishWatchAd();
    EXPECT_EQ(paid[0], 10);
    EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
    EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
    // The red point goes out with the advert extra although the normal claim is still open, in
    // line with the {100, 1, false} case of the red-point test.
    EXPECT_TRUE(DailyBonusControl::CanShowRedPoint() == false);
    bonus->OnClickGetRewards();
    bonus->OnClickGetRewards();
    EXPECT_EQ(paid[0], 11);
    // A fresh window the same day pays neither again.
    engine::destroy(bonus->game_object());
    step();
    // Open sets the counts back to 0, so a 0 at the end means that this second window paid
    // nothing, not even one of the two rewards.
    DailyBonusControl* again = Open(7);
    again->FinishWatchAd();
    again->OnClickGetRewards();
    EXPECT_EQ(paid[0], 0);
}

// The claim goes through the cell's animation: the press starts a flight of animTime seconds, and
// the coins and the stored flag follow at its end. A second press during the flight must start no
// second one, which Flying() shows by staying at 1.
TEST_F(DailyCalendarTest, ACoinCellStoresTheClaimOnlyOnceItsFlightHasEndedEvenInAPause) {
    Day(100);
    auto* go = engine::GameObject::create("DailyPanel");
    auto* bonus = go->add_component<DailyBonusControl>();
    auto* cellObject = engine::GameObject::create("Day1", go->transform());
    auto* textObject = engine::GameObject::create("Coins", cellObject->transform());
    auto* text = textObject->add_component<engine::Text>();
    auto* flight = engine::GameObject::create("Flight", textObject->transform());
    flight->set_active(false);
    auto* anim = textObject->add_component<GetRewardAnim>();
    anim->targetText = flight->transform();
    anim->animTime = 1.0f;
    auto* cell = cellObject->add_component<CoinItem>();
    cell->nomalReward = text;
    cell->Int();
    int coins = 0;
    cell->todayReward.add_listener([&] { coins += 50; });
    bonus->dayList.emplace_back(cell);
    step();
    // With the time scale at 0 the flight has to run on unscaled time. It lasts 1 s: at 0.5 s
    // nothing is paid or stored, at 0.5 + 0.6 = 1.1 s both are done.
    TimeManager::set_scale(0.0f);
    bonus->OnClickGetRewards();
    bonus->OnClickGetRewards();
    EXPECT_EQ(anim->Flying(), 1);
    run_for(0.5);
    EXPECT_EQ(coins, 0);
    EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
    run_for(0.6);
    EXPECT_EQ(coins, 50);
    EXPECT_TRUE(DailyBonusControl::HasGotNomalReward());
    EXPECT_EQ(anim->Flying(), 0);
    TimeManager::set_scale(1.0f);
}

} // namespace

namespace {

// Two presses start one pending claim: nothing is paid at 0.9 s, and 1 rather than 2 at 1.1 s. In
// the second half the claim by hand pays cell 1 at once, and the delayed one, due at 0.5 s, finds
// the day claimed and adds nothing.
TEST_F(DailyCalendarTest, ADelayedClaimPaysOnceAfterItsDelayEvenWhenPressedAgain) {
    Day(100);
    DailyBonusControl* bonus = Open(7);
    bonus->OnClickGetRewards_Delay(1.0f);
    bonus->OnClickGetRewards_Delay(1.0f);
    run_for(0.9);
    EXPECT_EQ(paid[0], 0);
    run_for(0.2);
    EXPECT_EQ(paid[0], 1);
    EXPECT_TRUE(DailyBonusControl::HasGotNomalReward());
    // A claim made by hand during the delay is the only one.
    engine::destroy(bonus->game_object());
    step();
    Day(101);
    DailyBonusControl* next = Open(7);
    next->OnClickGetRewards_Delay(0.5f);
    next->OnClickGetRewards();
    run_for(1.0);
    EXPECT_EQ(paid[1], 1);
}

// A panel of coin cells with their texts and a row that scrolls to today.
class DailyRowTest : public DailyCalendarTest {
protected:
    // Unlike Open, this takes no step, so a test can still fill the day records or set the mover's
    // options before the first frame. The cells stand 100 apart, so cell i is at x = 100 * i, and
    // with offset_XX the row's target for it is 10 - 100 * i.
    DailyBonusControl* OpenRow(int cells, int showNumber) {
        auto* go = engine::GameObject::create("DailyPanel");
        auto* bonus = go->add_component<DailyBonusControl>();
        auto* rowObject = engine::GameObject::create("Days", go->transform());
        row = rowObject->add_component<engine::RectTransform>();
        for (int i = 0; i < cells; ++i) {
            auto* cellObject = engine::GameObject::create("Day", rowObject->transform());
            cellObject->add_component<engine::RectTransform>()->set_anchored_position({100.0f * i, 0});
            auto* cell = cellObject->add_component<CoinItem>();
            cell->dayText = engine::GameObject::create("Day", cellObject->transform())->add_component<engine::Text>();
            cell->nomalReward = engine::GameObject::create("N", cellObject->transform())->add_component<engine::Text>();
            cell->ADReward = engine::GameObject::create("A", cellObject->transform())->add_component<engine::Text>();
            bonus->dayList.emplace_back(cell);
        }
        data = go->add_component<DayBonusData>();
        move = go->add_component<DayLayoutMove>();
        move->LayoutRoot = row;
        move->showNumber = showNumber;
        move->offset_XX = 10;
        return bonus;
    }
    engine::RectTransform* row = nullptr;
    DayBonusData* data = nullptr;
    DayLayoutMove* move = nullptr;
};

// The records reach the cells by index: record 0 to cell 0, record 1 to cell 1. The third cell has
// no record and its text stays empty. The controller is not assigned here; DayBonusData finds it
// by itself.
TEST_F(DailyRowTest, TheTextsComeFromTheDayRecordsOfTheControllerInTheScene) {
    DailyBonusControl* bonus = OpenRow(3, 5);
    data->datDatas = {{"MON", nullptr, 50, 100}, {"TUE", nullptr, 60, 120}};
    step();
    EXPECT_EQ(data->dailyBonusControl.get(), bonus);
    data->FreshData();
    // dayList holds the cells by their base type; the cast is valid because OpenRow builds each
    // one as a CoinItem.
    auto* first = static_cast<CoinItem*>(bonus->dayList[0].get());
    auto* second = static_cast<CoinItem*>(bonus->dayList[1].get());
    EXPECT_EQ(first->nomalReward->text(), "+50");
    EXPECT_EQ(second->ADReward->text(), "+120");
    EXPECT_EQ(second->dayText->text(), "TUE");
    EXPECT_EQ(static_cast<CoinItem*>(bonus->dayList[2].get())->nomalReward->text(), "");
}

struct RowCase {
    int dayNumber;
    int cells;
    int showNumber;
    float x;  // where the row ends
};

class DailyRowMoveTest : public DailyRowTest, public testing::WithParamInterface<RowCase> {};

// Sampled at three times: at 0.15 s the row has not started, at 0.75 s it is still short of its
// target, and at 1.45 s it has arrived.
TEST_P(DailyRowMoveTest, TheRowEasesToTodayWithinASecond) {
    const RowCase& c = GetParam();
    Day(100);
    // With today stored as the last day, the opening keeps DayNumber as the case sets it and does
    // not move it on.
    engine::prefs().set_int("NowDay", 100);
    engine::prefs().set_int("DayNumber", c.dayNumber);
    OpenRow(c.cells, c.showNumber);
    run_for(0.15);
    EXPECT_FLOAT_EQ(row->anchored_position().x, 0);
    run_for(0.6);
    // A target of 0 means the row stays where it starts, so there is no halfway point to check.
    if (c.x != 0) EXPECT_NE(row->anchored_position().x, c.x);
    run_for(0.7);
    EXPECT_FLOAT_EQ(row->anchored_position().x, c.x);
}

// With 5 cells in view the middle one has index 2, so days 0 and -1 both end at 10 - 200 = -190.
// Cell 5 lies beyond it and gives 10 - 500 = -490.
INSTANTIATE_TEST_SUITE_P(Row, DailyRowMoveTest,
                         testing::Values(RowCase{5, 7, 5, 10 - 500},   // today's cell at the start
                                         RowCase{0, 7, 5, 10 - 200},   // never before the middle of the view
                                         RowCase{-1, 7, 5, 10 - 200},  // no day yet
                                         RowCase{6, 5, 5, 0}));        // every cell fits: the row stays

// With the flag on there is no easing: after two frames the row is already at 10 - 400 = -390,
// where the timed move would not yet have started.
TEST_F(DailyRowTest, AlwaysUpdatingHoldsTheRowOnToday) {
    Day(100);
    engine::prefs().set_int("NowDay", 100);
    engine::prefs().set_int("DayNumber", 4);
    OpenRow(7, 5);
    move->AlwaysUpdatePosition = true;
    step();
    step();
    EXPECT_FLOAT_EQ(row->anchored_position().x, 10 - 400);
}

} // namespace
