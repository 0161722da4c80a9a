/*
 * Checks when coroutine routines resume and what ends them. Each test starts a routine on a
 * Waiter, drives frames with step, run_frames or run_for, and then reads the step count or the
 * shared journal. A routine runs at once up to its first wait, inside start_routine, so counts
 * include that first part. After that the engine resumes it during later phases or frames, until
 * it finishes, throws or is stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Probe.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/scene/AsyncOperation.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::journal_text;

namespace {

// Runs one routine built from a wait, and records the frame and clocks it resumed at.
class Waiter : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Waiter, engine::Behaviour)
public:
    std::function<engine::Routine(Waiter&)> body;
    std::int64_t resumed_frame = -1;
    double resumed_time = -1;
    int steps = 0;
    // Called by the routines at each point they reach, so steps tells how far a routine got and
    // the clocks tell when it last ran.
    void mark() {
        ++steps;
        resumed_frame = engine::Time::frame_count();
        resumed_time = engine::Time::realtime_since_startup();
    }
    void late_update() override { journal().push_back("late"); }
    void on_gui() override { journal().push_back("gui"); }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    RoutineTest() {
        journal().clear();
        // A fixed step of 0.02 s is set here so that the physics-step test does not depend on the
        // engine's default.
        engine().time().set_fixed_delta_time(0.02f);
        go = engine::GameObject::create("W");
        w = go->add_component<Waiter>();
    }
    engine::GameObject* go;
    Waiter* w;
};

// The arguments live in the coroutine's frame: s is copied, but the Waiter is held by reference
// and has to outlive the routine.
engine::Routine wait_seconds(Waiter& w, float s) {
    w.mark();
    co_await engine::WaitForSeconds{s};
    w.mark();
}
engine::Routine wait_real(Waiter& w, float s) {
    w.mark();
    co_await engine::WaitForSecondsRealtime{s};
    w.mark();
}
engine::Routine wait_frame(Waiter& w) {
    w.mark();
    co_await engine::NextFrame{};
    w.mark();
}

struct ClockCase {
    const char* name;
    float time_scale;
    engine::Routine (*make)(Waiter&, float);
    float seconds;
    bool resumes_within_one_second;
};

// Scaled waits stand still at time scale 0, while realtime waits ignore the scale. With 0.5 s to
// wait and 1 s run, a waiting clock that moves gives 2 steps and one that stands still leaves 1.
TEST_F(RoutineTest, WaitsFollowTheirClock) {
    const ClockCase cases[] = {
        {"scaled at 1", 1.0f, wait_seconds, 0.5f, true},
        {"scaled at 0", 0.0f, wait_seconds, 0.5f, false},
        {"real at 0", 0.0f, wait_real, 0.5f, true},
        {"real at 1", 1.0f, wait_real, 0.5f, true},
    };
    for (const auto& c : cases) {
        engine().time().set_time_scale(c.time_scale);
        double started = engine::Time::realtime_since_startup();
        w->steps = 0;
        w->start_routine(c.make(*w, c.seconds));
        EXPECT_EQ(w->steps, 1) << c.name << ": the first step runs inside start_routine";
        run_for(1.0);
        EXPECT_EQ(w->steps == 2, c.resumes_within_one_second) << c.name;
        if (c.resumes_within_one_second) {
            // A wait is only noticed at a frame, so it may end up to one frame of 1/60 s late.
            EXPECT_NEAR(w->resumed_time - started, c.seconds, 1.0 / 60.0 + 1e-6) << c.name;
        }
        // The case at scale 0 is still waiting. Left running, it would resume in the next case and
        // add to that case's steps.
        w->stop_all_routines();
    }
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrame) {
    step();
    w->start_routine(wait_frame(*w));
    std::int64_t started = engine::Time::frame_count();
    EXPECT_EQ(w->steps, 1);
    step();
    EXPECT_EQ(w->steps, 2);
    EXPECT_EQ(w->resumed_frame, started + 1);
}

engine::Routine end_of_frame(Waiter& w) {
    co_await engine::WaitForEndOfFrame{};
    journal().push_back("eof");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateAndGuiOfTheSameFrame) {
    struct Starter : public engine::Behaviour {
        ENGINE_INLINE_COMPONENT(Starter, engine::Behaviour)
        Waiter* w = nullptr;
        bool done = false;
        void update() override {
            // Starts the routine in one update only; otherwise later frames would add more "eof"
            // lines.
            if (done) return;
            done = true;
            w->start_routine(end_of_frame(*w));
        }
    };
    // Lets a frame pass before the journal is cleared, so that only the frame with the Starter is
    // compared.
    step();
    journal().clear();
    go->add_component<Starter>()->w = w;
    step();
    EXPECT_EQ(journal_text(), "late gui eof");
}

engine::Routine fixed_wait(Waiter& w) {
    co_await engine::WaitForFixedUpdate{};
    w.mark();
}

TEST_F(RoutineTest, FixedStepWaitNeedsAPhysicsStep) {
    // At scale 0 no scaled time builds up, so no physics step is due and ten frames leave the
    // routine waiting.
    engine().time().set_time_scale(0.0f);
    w->start_routine(fixed_wait(*w));
    run_frames(10);
    EXPECT_EQ(w->steps, 0);
    engine().time().set_time_scale(1.0f);
    run_frames(2);
    EXPECT_EQ(w->steps, 1);
}

// The flag belongs to the test and is read through the pointer on each poll, so it has to outlive
// the routine.
engine::Routine until_flag(Waiter& w, bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    w.mark();
    co_await engine::WaitWhile{[flag] { return *flag; }};
    w.mark();
}

TEST_F(RoutineTest, WaitUntilAndWhilePollEachFrame) {
    bool flag = false;
    w->start_routine(until_flag(*w, &flag));
    run_frames(3);
    EXPECT_EQ(w->steps, 0);
    flag = true;
    step();
    EXPECT_EQ(w->steps, 1);
    // The flag is still true, so the WaitWhile holds the routine and the count stays at 1.
    step();
    EXPECT_EQ(w->steps, 1);
    flag = false;
    step();
    EXPECT_EQ(w->steps, 2);
}

engine::Routine child(Waiter& w) {
    journal().push_back("child-begin");
    co_await engine::NextFrame{};
    journal().push_back("child-end");
}
engine::Routine parent(Waiter& w) {
    journal().push_back("parent-begin");
    co_await child(w);
    journal().push_back("parent-end");
}

// Awaiting a routine starts it at once, as the journal shows before a frame has passed. When the
// child ends, the parent goes on in the same frame and not one later.
TEST_F(RoutineTest, NestedRoutineIsWaitedForAndParentResumesWhenItEnds) {
    step();
    journal().clear();
    w->start_routine(parent(*w));
    EXPECT_EQ(journal_text(), "parent-begin child-begin");
    step();
    // The Waiter logs "late" and "gui" in each frame; they are taken out so that only the
    // routines' own lines are compared.
    std::erase_if(journal(), [](const std::string& l) { return l == "late" || l == "gui"; });
    EXPECT_EQ(journal_text(), "parent-begin child-begin child-end parent-end");
}

engine::Routine forever(Waiter& w) {
    for (;;) {
        w.mark();
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    w->start_routine(forever(*w));
    run_frames(2);
    // One step inside start_routine and one in each of the two frames.
    EXPECT_EQ(w->steps, 3);
    w->set_enabled(false);
    run_frames(2);
    EXPECT_EQ(w->steps, 5);
    go->set_active(false);
    run_frames(2);
    go->set_active(true);
    run_frames(2);
    // Still 5: deactivating ended the routine for good, and activating the object again does not
    // bring it back.
    EXPECT_EQ(w->steps, 5);
    EXPECT_EQ(engine().routines().count(w), 0);
}

engine::Routine ticking() {
    for (;;) {
        journal().push_back("tick");
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDestroyed) {
    w->start_routine(ticking());
    engine::destroy(go);
    run_frames(3);
    // the start and the resume in the destroying frame
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "tick"), 2);
    EXPECT_EQ(engine().routines().active_count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectFailsWithAnError) {
    go->set_active(false);
    auto h = w->start_routine(forever(*w));
    // The handle is empty and the body has not run at all, not even up to its first wait.
    EXPECT_FALSE(h);
    EXPECT_EQ(w->steps, 0);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

engine::Routine self_stopping(Waiter& w) {
    w.mark();
    co_await engine::NextFrame{};
    w.stop_all_routines();
    w.mark();  // the step in progress runs to its next wait
    co_await engine::NextFrame{};
    w.mark();
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
    w->start_routine(self_stopping(*w));
    run_frames(3);
    // The start and the part after the stop call count; the last mark lies behind a wait that is
    // never resumed.
    EXPECT_EQ(w->steps, 2);
}

engine::Routine await_op(Waiter& w, std::shared_ptr<engine::AsyncOperation> op) {
    co_await op;
    w.mark();
}

TEST_F(RoutineTest, WaitingForAnAsyncOperationResumesWhenItCompletes) {
    auto op = std::make_shared<engine::AsyncOperation>();
    w->start_routine(await_op(*w, op));
    run_frames(3);
    EXPECT_EQ(w->steps, 0);
    // Completing only marks the operation as done; the test expects the routine to have moved on
    // after the next frame.
    op->complete();
    step();
    EXPECT_EQ(w->steps, 1);
}

engine::Routine throws(Waiter& w) {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

// The exception does not reach the caller of run_frames. Its text goes to the log, and the routine
// no longer counts as running on its behaviour.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedLine) {
    w->start_routine(throws(*w));
    run_frames(2);
    EXPECT_TRUE(log().contains("boom"));
    EXPECT_EQ(engine().routines().count(w), 0);
}

} // namespace
