/*
 * Drives tween sequences frame by frame and checks where the tweened values stand and at which
 * frame the callbacks fire. The helpers build one-second or custom-length linear tweens, and the
 * tests place them on a sequence's timeline before its first step. A frame lasts 0.1 s, so an
 * event noted as "x@15" happened at 1.5 s. The callbacks built by the note helper append to the
 * fixture's shared event list, so comparing that list checks order and timing together.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace {

using engine::Color;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using tween_tests::TweenFixture;

class SequenceTest : public TweenFixture {
protected:
    Tween float_to(float* f, float end, float duration) {
        // Both lambdas keep the raw pointer, so the float must outlive the last step of the tween.
        return engine::tween::to<float>([f] { return *f; }, [f](float v) { *f = v; }, end, duration)
            .set_ease(Ease::Linear);
    }
    Tween colour_to(Color end) {
        return engine::tween::to<Color>([this] { return colour; }, [this](Color c) { colour = c; }, end, 1.0f)
            .set_ease(Ease::Linear);
    }
    // Notes "<what>@<frame>".
    std::function<void()> note(std::string what) {
        // The text is captured by value because the callback runs long after the argument is gone.
        // The frame count is read when the callback fires, not when it is made.
        return [this, what] { events.push_back(what + "@" + std::to_string(engine().time().frame_count())); };
    }
    Color colour = Color::black();
};

TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstStep) {
    bool done = false;
    engine::tween::sequence().on_complete([&] { done = true; });
    EXPECT_FALSE(done);
    // Even with nothing on the timeline, completion waits for a step and does not happen while the
    // sequence is being built.
    step();
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0;
    auto s = engine::tween::sequence();
    s.append(float_to(&a, 1, 1).on_start(note("a start")).on_complete(note("a end")))  // 0 .. 1
        .append_interval(0.5f)                                                          // 1 .. 1.5
        .append_callback(note("callback"))                                              // 1.5
        .join(float_to(&b, 1, 0.5f).on_complete(note("b end")))                        // 1.5 .. 2
        .insert(0.2f, float_to(&c, 1, 0.3f).on_start(note("c start")))                  // 0.2 .. 0.5
        .prepend_interval(0.5f);                                                        // everything +0.5
    s.on_complete(note("sequence end"));
    // The last item, b, ends at 2.0 on the timeline, and the prepended interval shifts that to
    // 2.5.
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);

    frames(10);  // 1.0 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(c, 1.0f, 1e-4f);
    // b was joined to the callback, so it begins where the callback sits: 1.5 plus the shift of
    // 0.5 is 2.0 s, still ahead at this point.
    EXPECT_EQ(b, 0.0f);
    frames(15);  // 2.5 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // The frames are the timeline positions after the shift: c was inserted at 0.2 and starts at
    // 0.7 s, frame 7. At frame 25 the inner tween's on_complete comes before the sequence's own.
    EXPECT_EQ(events, (std::vector<std::string>{"a start@5", "c start@7", "a end@15", "callback@20", "b end@25",
                                                "sequence end@25"}));
    EXPECT_FALSE(s.is_active());
}

TEST_F(SequenceTest, LaterTweenOnTheSamePropertyStartsWhereTheEarlierEnded) {
    // A logo: fade in, hold, fade out.
    auto s = engine::tween::sequence();
    s.append(colour_to(Color::white())).append_interval(0.5f).append(colour_to(Color::clear()));
    // Set after the sequence is built but before it steps. The fade in starts from this colour,
    // and the fade out must still start from white, not from a value read at build time.
    colour = Color::clear();
    frames(12);
    EXPECT_EQ(colour, Color::white());
    frames(8);  // 2.0 s: half way through the fade out, which began at 1.5 s
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    frames(5);
    EXPECT_EQ(colour, Color::clear());
}

TEST_F(SequenceTest, SequencesRunSideBySideAndNest) {
    float a = 0, b = 0, c = 0;
    auto inner = engine::tween::sequence();
    inner.append(float_to(&b, 1, 0.5f)).append(float_to(&c, 1, 0.5f));
    auto outer = engine::tween::sequence();
    outer.append_interval(1).append(inner).on_complete(note("outer"));
    auto side = engine::tween::sequence();
    side.append(float_to(&a, 2, 2)).on_complete(note("side"));
    frames(13);
    // At 1.3 s the side sequence has done 1.3 / 2 of its way to 2, while inner is 0.3 s into its
    // own timeline after the 1 s interval. That puts b at 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(a, 1.3f, 1e-4f);
    EXPECT_NEAR(b, 0.6f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    frames(4);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.4f, 1e-4f);
    frames(3);
    // Both sequences last 2 s and end in the same frame. The order of the notes follows the order
    // of creation.
    EXPECT_EQ(events, (std::vector<std::string>{"outer@20", "side@20"}));
    EXPECT_FALSE(inner.is_active());
}

TEST_F(SequenceTest, EndlessRestartLoopsPutTheTweensBackToTheirStart) {
    auto s = engine::tween::sequence();
    s.append(colour_to(Color::red())).append(colour_to(Color::green())).append(colour_to(Color::blue()));
    s.set_loops(-1, LoopType::Restart);
    frames(25);
    // At 2.5 s the third tween is half way from green to blue.
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4f);
    frames(10);  // 3.5 s: the second pass, half way from black to red
    // Red alone is at half. The second pass starts from black again, so what the green and blue
    // tweens wrote in the first pass has been undone.
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.0f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.0f, 1e-4f);
    EXPECT_TRUE(s.is_playing());
}

TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBackAndCallbacksOnlyForward) {
    auto s = engine::tween::sequence();
    s.append(float_to(&value, 1, 1)).append_callback(note("end"));
    s.set_loops(4, LoopType::Yoyo).on_complete(note("done"));
    frames(15);
    // 1.5 s is half way through the second pass, which runs from 1 back to 0.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    frames(10);
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // 2.5 s: forward again
    frames(15);
    EXPECT_EQ(value, 0.0f);
    // Passes 1 and 3 run forward and reach the callback at 1 s and 3 s. Passes 2 and 4 cross the
    // same point backwards without a note, and the fourth ends at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"end@10", "end@30", "done@40"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensWithoutCallbacks) {
    bool called = false;
    Tween inside = float_to(&value, 1, 1).on_complete([&] { called = true; }).on_kill([&] { called = true; });
    auto s = engine::tween::sequence();
    s.append(inside);
    EXPECT_TRUE(inside.is_active());
    frames(3);
    EXPECT_TRUE(inside.is_playing());
    s.pause();
    // The tween reports the state of the sequence that plays it, so pausing the sequence pauses it
    // too.
    EXPECT_FALSE(inside.is_playing());
    inside.kill();  // refused: the sequence controls it
    EXPECT_TRUE(log().contains("played by its sequence"));
    EXPECT_TRUE(inside.is_active());
    s.kill();
    EXPECT_FALSE(inside.is_active());
    frames(10);
    // Three frames ran before the pause, and the kill leaves the value where they put it.
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    // Neither on_complete nor on_kill of the inner tween may fire when its sequence is killed.
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, CompletingASequenceRunsItToTheEnd) {
    float a = 0, b = 0;
    auto s = engine::tween::sequence();
    s.append(float_to(&a, 1, 1)).append_callback(note("callback")).append(float_to(&b, 2, 1));
    s.on_complete(note("done"));
    frames(2);
    // No step follows, so the skipped part is played inside this call: the callback and
    // on_complete are both noted at frame 2, in timeline order.
    s.complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback@2", "done@2"}));
}

TEST_F(SequenceTest, RefusesWhatItCannotHold) {
    float a = 0;
    Tween running = float_to(&a, 1, 1);
    frames(1);
    auto s = engine::tween::sequence();
    // One frame has already moved this tween, so the sequence refuses it and stays empty.
    s.append(running);
    EXPECT_TRUE(log().contains("cannot take a tween that has started"));
    Tween fresh = float_to(&a, 1, 1);
    s.append(fresh);
    auto other = engine::tween::sequence();
    other.append(fresh);
    EXPECT_TRUE(log().contains("in one sequence only"));
    s.append(Tween());
    EXPECT_TRUE(log().contains("empty or killed"));
    // This step starts the sequence, which closes it to further items.
    frames(1);
    s.append_interval(1);
    EXPECT_TRUE(log().contains("that has started cannot take intervals"));
    // Only the one accepted tween counts; the refused tweens and the late interval added no time.
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheClockIsStopped) {
    auto s = engine::tween::sequence();
    // The flag is set on the sequence alone, yet the tween inside follows it and ignores the time
    // scale.
    s.append(float_to(&value, 1, 1)).set_update(true);
    engine().time().set_time_scale(0);
    frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, EasedSequenceMovesItsTimeline) {
    auto s = engine::tween::sequence();
    s.append(float_to(&value, 1, 1)).set_ease(Ease::InQuad);
    frames(5);
    // The ease bends the sequence's own time: half way through, InQuad gives 0.5 * 0.5 = 0.25, and
    // the linear tween inside is played at that point.
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

} // namespace
