/*
 * Covers the life of a single tween: when it reads its start value, how loops, delay, relative
 * ends and time scale shape its course, and which callbacks run when it completes, is killed or
 * loses its target. Most tests tween the fixture's float with a linear ease and advance in frames
 * of 0.1 s, so the expected numbers can be worked out by hand. Creating a tween changes nothing
 * yet; the first write comes with a later step, unless the test completes or kills the tween
 * directly. A small component records the value in two frame phases to show where in the frame
 * tweens run.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using tween_tests::TweenFixture;

// Reads the tweened value in the each-frame and the late callbacks.
class PhaseProbe : public engine::Behaviour {
    ENGINE_COMPONENT(PhaseProbe)
public:
    float* source = nullptr;
    // -1 is a value the tween under test never takes, so it tells a callback that did not run from
    // one that read 0.
    float in_update = -1, in_late_update = -1;
    // Written by a tween in the destroyed-target test. It lives inside the component, so its
    // memory goes away with the object.
    float alpha = 0;
    void update() override {
        if (source) in_update = *source;
    }
    void late_update() override {
        if (source) in_late_update = *source;
    }
};

} // namespace

ENGINE_CLASS(PhaseProbe, engine::Behaviour, "PhaseProbe") {}

namespace {

TEST_F(TweenFixture, MovesFromTheValueAtItsStartAndCompletesOnce) {
    value = 2;
    int completes = 0, updates = 0;
    auto t = value_to(4, 1).on_update([&] { ++updates; }).on_complete([&] { ++completes; });
    value = 3;  // the start is read at the tween's first step
    frames(5);
    // Half way from 3, not from the 2 that was there when the tween was made.
    EXPECT_NEAR(value, 3.5f, 1e-5f);
    EXPECT_TRUE(t.is_playing());
    EXPECT_NEAR(t.elapsed(), 0.5f, 1e-5f);
    frames(5);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    // Ten frames give ten updates; the frame that completes the tween still counts as one.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(t.is_active());  // auto-killed
    frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(active_tweens(), 0);
}

TEST_F(TweenFixture, RunsBetweenUpdateAndLateUpdate) {
    auto* probe = make_object("probe")->add_component<PhaseProbe>();
    probe->source = &value;
    value_to(1, 1);
    frames(1);
    // update still saw the old value and late_update the new one in the same frame, so the tween
    // phase lies between them.
    EXPECT_EQ(probe->in_update, 0.0f);
    EXPECT_NEAR(probe->in_late_update, 0.1f, 1e-5f);
}

TEST_F(TweenFixture, ZeroDurationSetsTheEndAtTheFirstStep) {
    bool done = false;
    value_to(5, 0).on_complete([&] { done = true; });
    // Creation alone neither writes the value nor completes the tween, even with no time to wait
    // for.
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(done);
    engine().time().set_time_scale(0);  // even with the clock stopped
    frames(1);
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> samples;  // every 0.5 s of a 1 s tween 0 -> 1, then the value after it ended
    };
    const Case cases[] = {
        {LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}},
        {LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
    };
    for (const auto& c : cases) {
        // The number names the failing case: the loop type times ten plus the loop count.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // Has to come before the tween's first step, which takes the value left by the previous
        // case as its start otherwise.
        value = 0;
        int completes = 0;
        value_to(1, 1).set_loops(c.loops, c.type).on_complete([&] { ++completes; });
        for (float expected : c.samples) {
            frames(5);
            EXPECT_NEAR(value, expected, 1e-4f);
        }
        // 25 frames have run, and the longest case needs 30. Going well past the end shows that
        // on_complete does not repeat, and no tween is left holding a reference to this pass's
        // counter.
        frames(20);
        EXPECT_EQ(completes, 1);
        // Incremental adds 1 a pass and ends at 3. Yoyo ends at its start after an even number of
        // passes and at its end value after an odd one.
        EXPECT_NEAR(value, c.type == LoopType::Incremental ? 3.0f : (c.type == LoopType::Yoyo && c.loops == 2 ? 0.0f : 1.0f),
                    1e-5f);
    }
}

TEST_F(TweenFixture, YoyoRunsTheEaseBackwardsInTime) {
    value_to(1, 1).set_ease(Ease::InQuad).set_loops(2, LoopType::Yoyo);
    frames(12);  // 0.2 s into the way back: the value at 0.8 s of the way out
    // 0.8 * 0.8 = 0.64. An ease begun afresh on the way back would give 1 - 0.2 * 0.2 = 0.96.
    EXPECT_NEAR(value, 0.64f, 1e-4f);
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    bool done = false;
    auto t = value_to(1, 0.5f).set_loops(-1, LoopType::Yoyo).on_complete([&] { done = true; });
    frames(103);
    // 10.3 s hold 20 full passes of 0.5 s. The next one runs forward, and 0.3 / 0.5 is 0.6.
    EXPECT_NEAR(value, 0.6f, 1e-3f);  // 10.3 s: 0.3 s into the 21st pass, on the way out
    EXPECT_TRUE(t.is_playing());
    t.complete();  // has no end to go to
    frames(1);
    EXPECT_TRUE(t.is_active());
    // Asking for completion on kill cannot complete an endless tween either: it ends, but
    // on_complete stays silent.
    t.kill(true);
    EXPECT_FALSE(t.is_active());
    EXPECT_FALSE(done);
}

TEST_F(TweenFixture, RelativeEndIsAddedToTheValueWhenTheDelayHasPassed) {
    value = 1;
    bool started = false;
    value_to(2, 1).set_relative().set_delay(0.5f).on_start([&] { started = true; });
    frames(3);
    EXPECT_FALSE(started);
    value = 10;  // moved by someone else during the delay
    // Five frames make up the delay of 0.5 s. on_start fires at that point, with the value still
    // untouched.
    frames(2);
    EXPECT_TRUE(started);
    EXPECT_EQ(value, 10.0f);
    frames(10);
    // The relative end is 10 + 2, taken from the value found after the delay rather than from the
    // 1 at creation.
    EXPECT_EQ(value, 12.0f);
}

TEST_F(TweenFixture, DelayLeavesThePropertyAloneUntilItHasPassed) {
    value_to(1, 1).set_delay(1);
    frames(5);
    value = 7;
    frames(5);
    EXPECT_EQ(value, 7.0f);  // starts from here
    frames(5);
    // Half way from 7 to 1.
    EXPECT_NEAR(value, 4.0f, 1e-4f);
}

TEST_F(TweenFixture, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
    float real = 0;
    value_to(1, 1);
    engine::tween::to<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .set_ease(Ease::Linear)
        .set_update(true);
    frames(2);
    engine().time().set_time_scale(0);
    frames(5);
    // The scaled tween stands where the first two frames left it, while the unscaled one has run
    // for seven.
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_NEAR(real, 0.7f, 1e-5f);
    engine().time().set_time_scale(2);
    frames(2);
    // At time scale 2 a frame counts as 0.2 s, so two frames add 0.4. The unscaled tween gains
    // only its usual 0.2.
    EXPECT_NEAR(value, 0.6f, 1e-5f);
    EXPECT_NEAR(real, 0.9f, 1e-5f);
}

TEST_F(TweenFixture, KillWithoutCompletingSkipsOnCompleteButRunsOnKill) {
    bool completed = false, killed = false;
    auto t = value_to(1, 1).on_complete([&] { completed = true; }).on_kill([&] { killed = true; });
    frames(3);
    t.kill();
    frames(10);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.is_active());
}

TEST_F(TweenFixture, KillWithCompletingSetsTheEndFirst) {
    bool completed = false;
    auto t = value_to(1, 1).set_delay(5).on_complete([&] { completed = true; });
    // The tween is still in its delay and no frame has run. The end value and on_complete come
    // from within this call.
    t.kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenFixture, KillByTargetAndById) {
    auto* a = make_object("a");
    auto* b = make_object("b");
    float x = 0, y = 0;
    std::vector<std::string> completes;
    auto make = [&](float* f, const char* name) {
        // The name is captured as a pointer, which works because the callers pass string literals.
        return engine::tween::to<float>([f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 1.0f)
            .on_complete([&completes, name] { completes.push_back(name); });
    };
    make(&x, "a1").set_target(a);
    make(&x, "a2").set_target(a).set_id("fade");
    // An id can be an object pointer as well as a string. This tween uses b both as target and as
    // id.
    make(&y, "b1").set_target(b).set_id(b);
    make(&y, "b2").set_target(b).set_id("fade");
    frames(2);
    EXPECT_EQ(engine::tween::kill(a), 2);
    // A second call finds nothing, since killed tweens no longer count.
    EXPECT_EQ(engine::tween::kill(a), 0);
    EXPECT_EQ(engine::tween::kill_by_id("fade"), 1);  // b2; a2 is gone already
    EXPECT_EQ(engine::tween::kill_by_id("Fade"), 0);  // ids match exactly
    // The pointer is wrapped in a TweenId and matches b1 by its id; b2 has the same target but a
    // string id, and was killed above.
    EXPECT_EQ(engine::tween::kill_by_id(engine::tween::TweenId(b)), 1);
    EXPECT_EQ(engine::tween::kill_by_id(""), 0);
    frames(20);
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(active_tweens(), 0);
}

TEST_F(TweenFixture, KillAllReachesEveryKindAndCountsThem) {
    value_to(1, 1);
    engine::tween::delayed_call(1, [this] { events.push_back("called"); });
    engine::tween::sequence().append(value_to(2, 1));
    // The tween, the delayed call and the sequence make three. The tween inside the sequence is
    // not counted on its own.
    EXPECT_EQ(engine::tween::kill_all(), 3);
    frames(20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenFixture, DestroyedTargetStopsSilently) {
    auto* go = make_object("panel");
    auto* probe = go->add_component<PhaseProbe>();
    float* alpha = &probe->alpha;  // a field of the component the tween writes into
    bool any_callback = false;
    engine::tween::to<float>([alpha] { return *alpha; }, [alpha](float v) { *alpha = v; }, 1.0f, 1.0f)
        .set_target(probe)
        .on_complete([&] { any_callback = true; })
        .on_kill([&] { any_callback = true; });
    frames(2);
    engine::destroy(go);
    frames(20);  // under AddressSanitizer: no write into the freed component
    // Unlike an explicit kill, the loss of the target does not run on_kill.
    EXPECT_FALSE(any_callback);
    EXPECT_EQ(active_tweens(), 0);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(TweenFixture, DeactivatedTargetKeepsRunning) {
    auto* go = make_object("panel");
    value_to(1, 1).set_target(go);
    go->set_active(false);
    // Only destruction ends a tween through its target; a deactivated object lets it run to its
    // end.
    frames(10);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, SeveralTweensOnOnePropertyAllRunInCreationOrder) {
    int done = 0;
    value_to(10, 1).on_complete([&] { ++done; });
    value_to(-10, 2).on_complete([&] { ++done; });
    // The second tween's start is read at its first step, after the first tween
    // wrote 1 in the same frame: it runs from 1 to -10.
    frames(5);
    // 0.5 s is a quarter of the second tween's 2 s: 1 - 11 * 0.25 = -1.75.
    EXPECT_NEAR(value, -1.75f, 1e-4f);  // the later tween writes last
    frames(5);
    EXPECT_EQ(done, 1);  // the first one ended (it wrote 10, then the second wrote over it)
    // Half way now: 1 - 11 * 0.5 = -4.5.
    EXPECT_NEAR(value, -4.5f, 1e-4f);
    frames(10);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(value, -10.0f);
}

TEST_F(TweenFixture, CallbacksMayCreateAndKillTweens) {
    float other = 0;
    Tween victim = engine::tween::to<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    value_to(1, 0.2f).on_complete([&] {
        victim.kill();
        // Made during the tween phase: first step next frame.
        value_to(5, 0).on_complete([&] { events.push_back("second"); });
        events.push_back("first");
    });
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(victim.is_active());
    // The victim may have moved in earlier frames, so its value is noted here and compared after
    // one more frame.
    float frozen = other;
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(other, frozen);
}

TEST_F(TweenFixture, CallbackReplacingItselfIsSafe) {
    // Two passes of 0.3 s make about six updates, so a callback that stayed in place would be
    // noted more than once.
    Tween t = value_to(1, 0.3f).set_loops(2);
    t.on_update([&t, this] {
        events.push_back("update");
        // The callback removes itself while it is running. This is its last statement, so it uses
        // none of its captures afterwards.
        t.on_update(nullptr);
    });
    frames(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenFixture, PauseRestartRewindAndBackwards) {
    bool completed = false;
    // Without auto-kill the tween stays usable after it completes, which the backwards, restart
    // and rewind steps below depend on.
    auto t = value_to(1, 1).set_auto_kill(false).on_complete([&] { completed = true; });
    frames(4);
    t.pause();
    frames(3);
    // The three paused frames add nothing to the 0.4 reached before.
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_FALSE(t.is_playing());
    t.play();
    frames(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(t.is_active());  // kept: auto-kill is off
    EXPECT_FALSE(t.is_playing());

    t.play_backwards();
    frames(3);
    EXPECT_NEAR(value, 0.7f, 1e-5f);
    // Far more frames than the 0.7 s left. Playing backwards stops at the start and does not go
    // below 0.
    frames(10);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.is_playing());

    // Cleared so that the last check speaks for complete() and not for the first run.
    completed = false;
    t.restart();
    frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    t.rewind();
    // rewind() writes the start value at once and leaves the tween stopped, as the three idle
    // frames confirm.
    EXPECT_EQ(value, 0.0f);
    frames(3);
    EXPECT_EQ(value, 0.0f);
    t.complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
    t.kill();
    EXPECT_FALSE(t.is_active());
}

TEST_F(TweenFixture, EmptyHandlesAndBadInputDoNothing) {
    Tween none;
    // Setters on an empty handle still return something to chain on.
    none.set_delay(1).on_complete([] {});
    none.play();
    none.kill(true);
    EXPECT_FALSE(none.is_active());
    // The null getter is caught at creation, with a logged error and an inactive handle, so no
    // step can call it.
    auto bad = engine::tween::to<float>(nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "A tween needs both a getter and a setter"));
    EXPECT_FALSE(bad.is_active());
    frames(2);
}

TEST_F(TweenFixture, HandlesOutliveTheirEngine) {
    bool called = false;
    Tween t = value_to(1, 1).on_kill([&] { called = true; });
    frames(2);
    // The engine that ran the tween is replaced here. The handle must notice this and turn later
    // calls into no-ops.
    restart_engine();
    EXPECT_FALSE(t.is_active());
    t.kill(true);
    t.restart();
    // Covers both the engine's end and the kill on the stale handle: neither runs on_kill.
    EXPECT_FALSE(called);
    frames(5);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
}

TEST_F(TweenFixture, VectorAndColourValues) {
    engine::Vector2 v2{0, 0};
    engine::Vector4 v4{0, 0, 0, 0};
    engine::Color c = engine::Color::clear();
    engine::tween::to<engine::Vector2>([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, {2, 4}, 1)
        .set_ease(Ease::Linear);
    engine::tween::to<engine::Vector4>([&] { return v4; }, [&](engine::Vector4 v) { v4 = v; }, {1, 2, 3, 4}, 1)
        .set_ease(Ease::Linear);
    engine::tween::to<engine::Color>([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color::white(), 1)
        .set_ease(Ease::Linear);
    frames(5);
    // One component of each type is sampled half way: y runs from 0 to 4, w from 0 to 4 and alpha
    // from 0 to 1.
    EXPECT_NEAR(v2.y, 2.0f, 1e-5f);
    EXPECT_NEAR(v4.w, 2.0f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    frames(5);
    EXPECT_EQ(c, engine::Color::white());
}

} // namespace
