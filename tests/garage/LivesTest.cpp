// The lives: regeneration over the clock up to the maximum, across a
// restart, the advert refill, and the bar's cells and countdown.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/LifeSlider.h"
#include "garage/PPAdder.h"
#include "garage/PPAdderCanvas.h"
#include "garage/RefillStamp.h"
#include "tests/garage/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

// The numbers below rest on the fixture's start: 2 lives, a maximum of 5, and one life gained per
// 60 seconds. The lives exist three times, as the user's gamePP, as the saved "playerLife" and as
// the adder's own playerLife, so a test that sets a state by hand may have to set more than one of
// them.
class LivesTest : public EconomyTest {};

TEST_F(LivesTest, LivesRegenerateInEverySceneUpToTheMaximum) {
    load("ingame");
    PPAdder* lives = PPAdder::GetSington();
    step();
    EXPECT_EQ(engine().prefs().get_int("playerLife"), 2);
    run_for(60.2);
    EXPECT_EQ(user()->gamePP(), 3);
    EXPECT_EQ(lives->playerLife, 3);
    // Three more periods would make 6 from 3; the count stops at 5.
    run_for(180);
    EXPECT_EQ(user()->gamePP(), 5);
    run_for(120);
    EXPECT_EQ(user()->gamePP(), 5);
    // Below the maximum again, the next life comes within one period.
    user()->set_gamePP(4);
    run_for(60.2);
    EXPECT_EQ(user()->gamePP(), 5);
}

TEST_F(LivesTest, AnAbsenceOfThreePointSevenPeriodsBringsThreeLivesAtOnce) {
    load("Garage");
    PPAdder::GetSington();
    step();
    user()->set_gamePP(1);
    const double stamp = PPAdder::sington->lastLifeTime;
    restart();
    // The two clock calls work together: whatever date is set here, the advance subtracts it again
    // through Now(), so the clock ends exactly 222 seconds (3.7 periods) after the saved stamp.
    engine().clock().set(2026, 4, 10, 9);
    engine().clock().advance(stamp - RefillStamp::Now() + 60 * 3.7);
    load("Garage");
    PPAdder::GetSington();
    run_frames(2);
    EXPECT_EQ(user()->gamePP(), 4);
    // The three whole periods gave 1 + 3 = 4 lives. The 42 seconds left over are not credited: if
    // they were, the next life would come after 18 seconds, but it takes a full period from the
    // load.
    run_for(59);
    EXPECT_EQ(user()->gamePP(), 4);
    run_for(1.5);
    EXPECT_EQ(user()->gamePP(), 5);
}

TEST_F(LivesTest, AnAdvertAddsOneLifeAndTheDialogCoversItsButtonFromTenLives) {
    load("Garage");
    PPAdder* lives = PPAdder::GetSington();
    step();
    auto* dialog = engine::GameObject::create("PPAddCanvas")->add_component<PPAdderCanvas>();
    dialog->watchADsMask = engine::GameObject::create("Mask");
    dialog->remainTime_OneLife = engine::GameObject::create("Remain")->add_component<engine::Text>();
    step();
    EXPECT_FALSE(dialog->watchADsMask->active_self());
    dialog->SuccessWatchADs();
    EXPECT_EQ(user()->gamePP(), 3);
    step();
    EXPECT_EQ(engine::GameObject::find("PPAddCanvas"), nullptr);

    // The cover follows the mirror against 10, whatever the maximum.
    user()->set_maxPP(15);
    user()->set_gamePP(12);
    // All three copies of the count are set to 12, so that they agree when the second dialog takes
    // its first frame.
    engine().prefs().set_int("playerLife", 12);
    lives->playerLife = 12;
    auto* again = engine::GameObject::create("PPAddCanvas")->add_component<PPAdderCanvas>();
    again->watchADsMask = engine::GameObject::create("Mask2");
    again->remainTime_OneLife = engine::GameObject::create("Remain2")->add_component<engine::Text>();
    step();
    EXPECT_TRUE(again->watchADsMask->active_self());
    // At the maximum no life is pending, so the countdown reads zero.
    user()->set_gamePP(15);
    step();
    EXPECT_EQ(again->remainTime_OneLife->text(), "00:00");
}

TEST_F(LivesTest, TheBarMovesOneCellAFrameAndShowsZeroAtTheMaximum) {
    load("Garage");
    PPAdder::GetSington();
    step();  // 2 lives of 5
    auto* bar = engine::GameObject::create("Lives")->add_component<LifeSlider>();
    for (int i = 0; i < 5; ++i) bar->cells.emplace_back(engine::GameObject::create("Cell")->add_component<engine::Image>());
    bar->timeText = engine::GameObject::create("Time")->add_component<engine::Text>();
    // One character per cell from left to right, '1' for an enabled image.
    auto shown = [bar] {
        std::string s;
        for (const auto& c : bar->cells) s += c->enabled() ? '1' : '0';
        return s;
    };
    step();
    EXPECT_EQ(shown(), "11110");
    step();
    EXPECT_EQ(shown(), "11100");
    step();
    EXPECT_EQ(shown(), "11000");
    step();
    EXPECT_EQ(shown(), "11000");
    // Only a few frames of the 60 second period have passed, so just under a minute is left and
    // whole seconds show 59.
    EXPECT_EQ(bar->timeText->text(), "00:59");
    user()->set_gamePP(5);
    engine().prefs().set_int("playerLife", 5);
    // Three cells have to light up again at one a frame; the fourth frame shows that the bar then
    // stays put.
    run_frames(4);
    EXPECT_EQ(shown(), "11111");
    EXPECT_EQ(bar->timeText->text(), "00:00");
}

} // namespace
