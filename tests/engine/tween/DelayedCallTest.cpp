/*
 * Checks when delayed calls run: in the tween phase, which lies between update and late update,
 * and not inside the call that makes them. The tests advance in frames of 0.1 s and collect what
 * fired in the fixture's list or in locals. CallerProbe makes its call from inside update(), so
 * the order of the three phases can be seen.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"

namespace {

using tween_tests::TweenFixture;

// Makes a 0 s delayed call from its each-frame callback, once.
class CallerProbe : public engine::Behaviour {
    ENGINE_COMPONENT(CallerProbe)
public:
    std::vector<std::string>* events = nullptr;
    void update() override {
        if (done_) return;
        done_ = true;
        // The pointer is copied into the lambda, so the call does not reach through the component.
        engine::tween::delayed_call(0, [e = events] { e->push_back("called"); });
        events->push_back("update");
    }
    void late_update() override { events->push_back("late"); }

private:
    bool done_ = false;
};

} // namespace

ENGINE_CLASS(CallerProbe, engine::Behaviour, "CallerProbe") {}

namespace {

TEST_F(TweenFixture, ZeroSecondDelayedCallFiresAtTheNextTweenPhase) {
    bool called = false;
    engine::tween::delayed_call(0, [&] { called = true; });
    EXPECT_FALSE(called);  // never inside the call that made it
    step();
    EXPECT_TRUE(called);
}

TEST_F(TweenFixture, DelayedCallMadeInUpdateFiresInThatFrame) {
    make_object("caller")->add_component<CallerProbe>()->events = &events;
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"update", "called", "late"}));
}

TEST_F(TweenFixture, DelayedCallsFollowTheirClock) {
    engine::tween::delayed_call(0.5f, [this] { events.push_back("scaled"); });
    engine::tween::delayed_call(0.5f, [this] { events.push_back("unscaled"); }, true);
    // 0.4 s of the 0.5 s pass on both clocks. With the scale at 0 the unscaled call runs out and
    // the scaled one stays at 0.4 s, so one more frame completes it.
    frames(4);
    EXPECT_TRUE(events.empty());
    engine().time().set_time_scale(0);
    frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"unscaled"}));
    engine().time().set_time_scale(1);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"unscaled", "scaled"}));
    frames(10);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenFixture, DelayedCallWithAnIdKilledBeforeItFires) {
    engine::tween::delayed_call(1, [this] { events.push_back("skip shown"); }, true).set_id("ToggleSkipButton");
    engine::tween::delayed_call(1, [this] { events.push_back("other"); }, true);
    frames(5);
    EXPECT_EQ(engine::tween::kill_by_id("ToggleSkipButton"), 1);
    frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"other"}));
}

TEST_F(TweenFixture, DelayedCallMayScheduleItsSuccessor) {
    std::function<void()> tick;
    int count = 0;
    tick = [&] {
        // A call made during the tween phase waits for the next one; otherwise all three would run
        // in a single step().
        if (++count < 3) engine::tween::delayed_call(0, tick);
    };
    engine::tween::delayed_call(0, tick);
    step();
    EXPECT_EQ(count, 1);  // the next one waits for the next frame
    frames(5);
    EXPECT_EQ(count, 3);
}

} // namespace
