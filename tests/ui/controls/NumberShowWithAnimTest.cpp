// The animated number label: the first value at once, later ones counted
// over a second with the reward sound, also while the game is paused.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/controls/NumberShowWithAnim.h"

namespace number_test {
namespace {

using namespace engine;

// A coin label that refreshes itself from a value every half second of real time.
class CoinLabel : public NumberShowWithAnim {
    ENGINE_INLINE_COMPONENT(CoinLabel, NumberShowWithAnim)
public:
    int* coins = nullptr;
    int refreshes = 0;
    // Each pass counts and shows first and waits afterwards, so the first pass is done as soon as
    // the routine starts.
    Routine DoUpdate() override {
        while (true) {
            ++refreshes;
            // The routine already starts while the component is being added, before the test has
            // set the label or the pointer. The null check keeps that pass from showing anything.
            if (coins) FreashCoins(*coins);
            co_await WaitUtil::WaitForRealSeconds(0.5f);
        }
    }
};

class NumberShowTest : public testing_support::EngineTest {
protected:
    Text* label = nullptr;
    // Builds the object while it is active, so a component's enable runs before its text field is
    // assigned.
    template <class T = NumberShowWithAnim>
    T* make_label() {
        GameObject* go = GameObject::create("Coins");
        go->add_component<RectTransform>();
        label = go->add_component<Text>();
        auto* number = go->add_component<T>();
        number->text = label;
        return number;
    }
    // Counts only records of the reward group at full volume; the same sound played at another
    // volume would not be counted.
    int reward_sounds() const {
        int n = 0;
        for (const auto& record : AudioManager::played())
            if (record.group == "GetReward" && record.volume == 1.0f) ++n;
        return n;
    }
    // A label that is not a whole number fails the test and prints its text.
    int shown() const {
        int v = 0;
        EXPECT_TRUE(text::parse_int(label->text(), v)) << label->text();
        return v;
    }
    // The values shown frame by frame until the count ends (at most 3 s).
    std::vector<int> count(NumberShowWithAnim* number) {
        std::vector<int> seen;
        // FreshFlag is true while the label is idle and false during a count. A count that never
        // ends gives 180 values, which the size check of the first test rejects.
        for (int i = 0; i < 180 && !number->FreshFlag; ++i) {
            step();
            seen.push_back(shown());
        }
        return seen;
    }
};

TEST_F(NumberShowTest, FirstValueAtOnceLaterOnesCountedWithTheSound) {
    NumberShowWithAnim* number = make_label();
    EXPECT_EQ(number->money, 232);
    number->FreashCoins(500);
    EXPECT_EQ(label->text(), "500");
    EXPECT_EQ(number->money, 500);
    EXPECT_FALSE(number->firstEnter);
    // A repeat of the value already shown starts no count and plays no sound.
    number->FreashCoins(500);
    EXPECT_TRUE(number->FreshFlag);
    EXPECT_EQ(reward_sounds(), 0);

    number->FreashCoins(600);
    EXPECT_FALSE(number->FreshFlag);
    EXPECT_EQ(reward_sounds(), 1);
    number->FreashCoins(700);  // dropped: a count is running
    std::vector<int> seen = count(number);
    EXPECT_EQ(reward_sounds(), 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 600);
    EXPECT_EQ(number->money, 600);
    // About one second of frames, rising and never past the value.
    EXPECT_GE(seen.size(), 60u);
    // One second is 60 frames; the two extra allow for the frames in which the count starts and
    // ends.
    EXPECT_LE(seen.size(), 62u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
        EXPECT_LE(seen[i], 600);
    }
    // Index 29 is the 30th frame, half a second in: 500 + 100 * 0.5 = 550.
    EXPECT_NEAR(seen[29], 550, 2);

    // After the count the dropped value comes with the next call.
    number->FreashCoins(700);
    EXPECT_EQ(reward_sounds(), 2);
    // One frame adds 100 / 60, about 1.67, to 600, and the fraction is cut off, which leaves 601.
    EXPECT_EQ(label->text(), "601");  // from 600, the frame's time already counted
    seen = count(number);
    EXPECT_EQ(seen.back(), 700);
}

TEST_F(NumberShowTest, CountsDownToo) {
    NumberShowWithAnim* number = make_label();
    number->FreashCoins(600);
    number->FreashCoins(400);
    std::vector<int> seen = count(number);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 400);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], seen[i - 1]);
        EXPECT_GE(seen[i], 400);
    }
    // The first frame must already have moved away from the start value.
    EXPECT_LT(seen.front(), 600);
}

TEST_F(NumberShowTest, CountEndsInOneSecondOfRealTimeWhileThePauseHolds) {
    NumberShowWithAnim* number = make_label();
    // The first value is shown without a count, so it serves as the starting point for the one
    // that follows.
    number->FreashCoins(0);
    engine().time().set_time_scale(0);
    number->FreashCoins(10000);
    run_for(0.5);
    // Half of 10000 is due after half a second. A single frame is worth about 167, so the
    // tolerance covers little more than one frame.
    EXPECT_NEAR(shown(), 5000, 200);
    run_for(0.55);
    EXPECT_TRUE(number->FreshFlag);
    EXPECT_EQ(label->text(), "10000");
}

TEST_F(NumberShowTest, LabelThatIsNoNumberCountsFromTheLastValue) {
    NumberShowWithAnim* number = make_label();
    number->FreashCoins(100);
    // The text no longer parses, so the start has to come from the stored money, which is 100.
    label->set_text("lots");
    number->FreashCoins(200);
    EXPECT_TRUE(log().has(LogLevel::Warning, "NumberShowWithAnim: the label \"lots\" is not a whole number; counting from 100"));
    std::vector<int> seen = count(number);
    EXPECT_GE(seen.front(), 100);
    EXPECT_EQ(seen.back(), 200);
}

TEST_F(NumberShowTest, RefreshLoopRunsWhileEnabledOnRealTime) {
    int coins = 300;
    auto* number = make_label<CoinLabel>();
    number->coins = &coins;
    step();
    // Added while active: the loop runs from the enable, and the first value shows at once.
    number->set_enabled(false);
    // Enabling again starts the loop anew, now with the label and the pointer set, so 300 is shown
    // without a further frame.
    number->set_enabled(true);
    EXPECT_EQ(label->text(), "300");
    int refreshes = number->refreshes;
    engine().time().set_time_scale(0);
    coins = 350;
    run_for(0.55);
    // In 0.55 s exactly one wait of 0.5 s runs out, although game time stands still.
    EXPECT_EQ(number->refreshes, refreshes + 1);
    EXPECT_FALSE(number->FreshFlag);  // counting to 350
    // The loop offers 350 again during this time; calls that fall into the running count are
    // dropped, so the count is not restarted.
    run_for(1.5);
    EXPECT_EQ(label->text(), "350");
    // Disabled, the loop stops.
    number->set_enabled(false);
    refreshes = number->refreshes;
    // A changed value makes a loop that is still running visible in the label as well as in the
    // counter.
    coins = 999;
    run_for(2);
    EXPECT_EQ(number->refreshes, refreshes);
    EXPECT_EQ(label->text(), "350");
}

// Notes the frame in which a real-time wait ends; -1 means it has not ended yet.
class Waiter : public Behaviour {
    ENGINE_INLINE_COMPONENT(Waiter, Behaviour)
public:
    std::int64_t ended_frame = -1;
    Routine run(float seconds) {
        co_await NumberShowWithAnim::WaitUtil::WaitForRealSeconds(seconds);
        ended_frame = Time::frame_count();
    }
};

TEST_F(NumberShowTest, RealTimeWaitOfZeroEndsInTheFrameItStarts) {
    auto* waiter = GameObject::create("Waiter")->add_component<Waiter>();
    step();
    std::int64_t frame = Time::frame_count();
    waiter->start_routine(waiter->run(0));
    // No frame has been stepped since the start, so the wait finished inside start_routine.
    EXPECT_EQ(waiter->ended_frame, frame);
    waiter->start_routine(waiter->run(-1));
    EXPECT_EQ(waiter->ended_frame, frame);

    waiter->ended_frame = -1;
    engine().time().set_time_scale(0);
    waiter->start_routine(waiter->run(0.25f));
    // The wait is 0.25 s: after 0.2 s it must still hold, after 0.3 s it must be over, even with
    // game time stopped.
    run_for(0.2);
    EXPECT_EQ(waiter->ended_frame, -1);
    run_for(0.1);
    EXPECT_GT(waiter->ended_frame, frame);
}

TEST_F(NumberShowTest, AnInactiveLabelShowsTheValueAtOnce) {
    NumberShowWithAnim* number = make_label();
    number->FreashCoins(10);
    number->game_object()->set_active(false);
    number->FreashCoins(20);
    EXPECT_EQ(label->text(), "20");
    // The flag stays true because no count was started. A flag left false would make the label
    // drop each later value.
    EXPECT_TRUE(number->FreshFlag);
    number->game_object()->set_active(true);
    number->FreashCoins(30);
    EXPECT_FALSE(number->FreshFlag);
}

} // namespace
} // namespace number_test
