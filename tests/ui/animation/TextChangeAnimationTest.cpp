// The integer label that counts to a new value.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/animation/TextChangeAnimation.h"

namespace ui_tests {
namespace {

// An eighth of a second, so eight steps make the default count of one second.
constexpr double kStep = 0.125;  // exact in binary: the timed counts land on whole fractions

class TextChangeAnimationTest : public UiFixture {
protected:
    // Builds a label already showing the given text, then adds the counter to it. A count starts
    // from the number in the label, so the text decides where it begins.
    TextChangeAnimation* Counter(const std::string& shown) {
        auto* text = Rect("Label")->game_object()->add_component<engine::Text>();
        text->set_text(shown);
        label = text;
        return text->game_object()->add_component<TextChangeAnimation>();
    }
    // The label made by the last Counter call; it dangles once that object is destroyed, until the
    // next call replaces it.
    engine::Text* label = nullptr;
};

TEST_F(TextChangeAnimationTest, ATimedCountReachesItsTargetExactlyAndRunsItsCallbacksOnce) {
    TextChangeAnimation* count = Counter("100");
    int ended = 0;
    auto onEnd = TextChangeAnimation::MakeCallback([&] { ++ended; });
    count->ChangeNum("Coins ", 200, onEnd);
    count->ChangeNum("Coins ", 200, onEnd);  // the same callback is kept once
    // The value is the distance still to be counted, 200 - 100, and not the number to end on.
    EXPECT_EQ(count->GetTargetNum(), 100);
    run_frames(4, kStep);
    EXPECT_EQ(label->text(), "Coins 150");
    // Stopped halfway, so the second half can only finish on unscaled time.
    engine::Engine::current().time().set_time_scale(0);  // counts on real time
    run_frames(4, kStep);
    EXPECT_EQ(label->text(), "Coins 200");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(count->isStartChange);
    EXPECT_EQ(count->currentNum, 0);  // the next count reads the label again
    // Frames after the end must not run the callback again.
    run_frames(3, kStep);
    EXPECT_EQ(ended, 1);

    // An odd step count still ends on the target, over a time of its own.
    label->set_text("3");
    // Seven units over three frames do not divide evenly. The fourth frame leaves room for 0.3 s
    // in single precision not being quite reached by three steps of 0.1 s.
    count->ChangeNum(10, nullptr, false, 0.3f);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        run_frames(1, 0.1);
        shown.push_back(label->text());
    }
    EXPECT_EQ(shown.back(), "10");
    EXPECT_FLOAT_EQ(count->changeTime, 0.3f);
}

TEST_F(TextChangeAnimationTest, ANewTargetDuringACountKeepsTheStartAndRestartsTheClock) {
    TextChangeAnimation* count = Counter("100");
    count->ChangeNum(200);
    run_frames(4, kStep);
    EXPECT_EQ(label->text(), "150");
    // The shown 150 is not taken as the new start. Had the clock run on, the next step would show
    // 225, five eighths of the way from 100 to 300.
    count->ChangeNum(300);
    run_frames(1, kStep);
    EXPECT_EQ(label->text(), "125");  // from 100 again, an eighth of the way to 300
    run_frames(7, kStep);
    EXPECT_EQ(label->text(), "300");
}

TEST_F(TextChangeAnimationTest, ChangingToTheShownValueDoesNothing) {
    TextChangeAnimation* count = Counter("42");
    int ended = 0;
    count->ChangeNum(42, TextChangeAnimation::MakeCallback([&] { ++ended; }));
    EXPECT_FALSE(count->isStartChange);
    // The callback must not stay queued, or a later count would run it.
    EXPECT_TRUE(count->EndEvent.empty());
    run_frames(3, kStep);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(label->text(), "42");
}

TEST_F(TextChangeAnimationTest, SpeedModeAcceleratesBothWaysKeepingThePrefix) {
    for (auto [from, to] : {std::pair{0, 60}, std::pair{60, 0}}) {
        SCOPED_TRACE(from);
        TextChangeAnimation* count = Counter(std::to_string(from));
        count->isSpeedIncrease = true;
        // The speed grows by 20 each frame of 0.1 s, so the steps are 2, 4, 6 and so on. Up from 0
        // the label shows 2, 6, 12, 20, 30, 42, 56 and then 60, where the last step is cut to land
        // on the target.
        count->speed = 20;
        int ended = 0;
        count->ChangeNum("x", to, TextChangeAnimation::MakeCallback([&] { ++ended; }));
        std::vector<int> values;
        // The limit of 40 frames keeps a count that never ends from hanging the test.
        for (int i = 0; i < 40 && count->isStartChange; ++i) {
            run_frames(1, 0.1);
            // Stops the test here, because the next line drops one character and parses the rest
            // as a number.
            ASSERT_EQ(label->text().substr(0, 1), "x");
            values.push_back(std::stoi(label->text().substr(1)));
        }
        EXPECT_EQ(values.back(), to);
        EXPECT_EQ(ended, 1);
        // The steps grow: 2, 4, 6, ... each frame.
        ASSERT_GE(values.size(), 3u);
        EXPECT_EQ(std::abs(values[1] - values[0]), 4);
        EXPECT_EQ(std::abs(values[0] - from), 2);
        // Each direction gets a fresh label and counter.
        engine::destroy_immediate(count->game_object());
    }
}

TEST_F(TextChangeAnimationTest, ALabelThatIsNoNumberCountsFromZero) {
    TextChangeAnimation* count = Counter("lots");
    EXPECT_EQ(count->GetNume(), 0);
    // The unreadable text is reported once; this is checked before ChangeNum can read the label
    // again.
    EXPECT_EQ(log().entries().size(), 1u);
    count->ChangeNum(8, nullptr, false, 0.5f);
    // Four steps already make 0.5 s; the fifth must leave the label on 8.
    run_frames(5, 0.125);
    EXPECT_EQ(label->text(), "8");
}

// Counts between the ends of the int range (a balance at the coin cap, a
// reward of every coin there is) land on their targets through values
// between the two, in both modes, with nothing wrapping on the way.
TEST_F(TextChangeAnimationTest, CountsAcrossTheWholeIntRangeNeverWrap) {
    struct Case {
        const char* name;
        int from, to;
        bool speedMode;
        float speed;
    };
    const Case cases[] = {
        {"timed, zero to the cap", 0, INT_MAX, false, 1},
        {"timed, the cap to zero", INT_MAX, 0, false, 1},
        {"timed, the lowest to the highest", INT_MIN + 1, INT_MAX, false, 1},
        {"timed, the highest to the lowest", INT_MAX, INT_MIN + 1, false, 1},
        {"speed, one to the cap in one step", 1, INT_MAX, true, 1e12f},
        {"speed, the cap to one in one step", INT_MAX, 1, true, 1e12f},
        {"speed, a step past any int", 5, INT_MAX - 3, true, 3e38f},
        {"speed, an endless speed", 7, INT_MAX, true, INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextChangeAnimation* count = Counter(std::to_string(c.from));
        count->isSpeedIncrease = c.speedMode;
        // At 1e12 one step of 0.125 s is about 1.25e11, far beyond an int, so the step has to be
        // limited before it becomes one. The infinite speed must also land on the target.
        count->speed = c.speed;
        count->ChangeNum(c.to, nullptr, false, 1.0f);
        ASSERT_TRUE(count->isStartChange);
        // The distance can be twice what an int holds: from INT_MIN + 1 to INT_MAX it is
        // 4294967294, reported as INT_MAX. The subtraction is done in long long so that the
        // expected value itself cannot overflow.
        EXPECT_EQ(count->GetTargetNum(), static_cast<int>(std::clamp<long long>(
                                             static_cast<long long>(c.to) - c.from, INT_MIN, INT_MAX)));
        const long long low = std::min(c.from, c.to), high = std::max(c.from, c.to);
        // Timed counts need eight of these frames, so 20 leave room while still ending a count
        // that is stuck.
        for (int i = 0; i < 20 && count->isStartChange; ++i) {
            run_frames(1, kStep);
            // Read as long long, so a label outside the int range fails the comparison instead of
            // throwing.
            const long long shown = std::stoll(label->text());
            ASSERT_GE(shown, low) << label->text();
            ASSERT_LE(shown, high) << label->text();
        }
        EXPECT_FALSE(count->isStartChange);
        EXPECT_EQ(label->text(), std::to_string(c.to));
        engine::destroy_immediate(count->game_object());
    }
}

} // namespace
} // namespace ui_tests
