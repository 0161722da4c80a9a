/*
 * Checks calls made by method name: delayed and repeating invokes, messages sent to an object or
 * through its hierarchy, and notifications posted to observers. The fixture puts one Probe on
 * object A, and most tests count its pings or what it wrote to the journal. Sends and posts return
 * how many receivers they reached, and mistakes show up as logged errors instead of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::Probe;

namespace {

class InvokeTest : public testing_support::EngineTest {
protected:
    InvokeTest() {
        // The journal is shared between tests, so it must start empty. The step below gets the
        // probe's start over with before a test begins.
        journal().clear();
        p = engine::GameObject::create("A")->add_component<Probe>();
        step();
    }
    Probe* p;
};

TEST_F(InvokeTest, DelayedCallByNameFollowsScaledTime) {
    struct Case {
        float scale;
        int pings_after_one_second;
    };
    // At half speed one second moves scaled time by 0.5 s, short of the 0.75 s delay; at scale 0
    // it does not move.
    for (Case c : {Case{1.0f, 1}, Case{0.0f, 0}, Case{0.5f, 0}}) {
        p->pings = 0;
        engine().time().set_time_scale(c.scale);
        p->invoke("Ping", 0.75f);
        EXPECT_TRUE(p->is_invoking("Ping"));
        run_for(1.0);
        EXPECT_EQ(p->pings, c.pings_after_one_second) << "scale " << c.scale;
        // The call is still waiting after the slower cases and would otherwise go off during the
        // next one.
        p->cancel_invoke();
    }
}

TEST_F(InvokeTest, RepeatingCallAndCancel) {
    p->invoke_repeating("Ping", 0.1f, 0.25f);
    run_for(1.0);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(p->pings, 4);
    p->cancel_invoke("Ping");
    EXPECT_FALSE(p->is_invoking());
    run_for(1.0);
    EXPECT_EQ(p->pings, 4);
}

TEST_F(InvokeTest, DelayedCallsSurviveDisableButNotDestroy) {
    p->invoke("Ping", 0.1f);
    p->set_enabled(false);
    run_for(0.2);
    EXPECT_EQ(p->pings, 1);
    p->invoke("Ping", 0.1f);
    engine::destroy(p->game_object());
    run_for(0.3);
    // Counted in the journal because p is gone by now. The one entry is from the disabled probe;
    // the second call died with its object.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 1);
}

TEST_F(InvokeTest, UnknownMethodIsAnErrorAndSchedulesNothing) {
    p->invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(p->is_invoking());
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

TEST_F(InvokeTest, MessagesReachEveryComponentThatHasTheMethod) {
    auto* go = p->game_object();
    auto* second = go->add_component<Probe>();
    EXPECT_EQ(go->send_message("Ping"), 2);
    EXPECT_EQ(p->pings, 1);
    EXPECT_EQ(second->pings, 1);
    EXPECT_EQ(go->send_message("Say", std::string("hi")), 2);
    EXPECT_EQ(p->last_arg, "hi");
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(InvokeTest, MissingReceiverIsSilentUnlessRequired) {
    auto* go = p->game_object();
    EXPECT_EQ(go->send_message("Nobody"), 0);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
    EXPECT_EQ(go->send_message("Nobody", {}, engine::SendMessageOptions::RequireReceiver), 0);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

TEST_F(InvokeTest, InactiveObjectsReceiveNoMessages) {
    p->game_object()->set_active(false);
    EXPECT_EQ(p->game_object()->send_message("Ping"), 0);
    EXPECT_EQ(p->pings, 0);
}

TEST_F(InvokeTest, UpwardsAndBroadcastWalkTheHierarchy) {
    auto* child = engine::GameObject::create("Child", p->transform());
    auto* grandchild = engine::GameObject::create("Grandchild", child->transform());
    auto* low = grandchild->add_component<Probe>();
    // Upwards reaches the grandchild and A, passing Child, which has no Probe. The broadcast goes
    // down from A to the same two, so each ends with two pings.
    EXPECT_EQ(grandchild->send_message_upwards("Ping"), 2);
    EXPECT_EQ(p->game_object()->broadcast_message("Ping"), 2);
    EXPECT_EQ(low->pings, 2);
    EXPECT_EQ(p->pings, 2);
}

TEST_F(InvokeTest, WrongArgumentTypeIsLoggedNotCalled) {
    p->game_object()->send_message("Say", 42);
    EXPECT_EQ(p->last_arg, "");
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

class Listener : public engine::Behaviour {
    ENGINE_COMPONENT(Listener)
public:
    int heard = 0;
    std::string sender_name;
    int value = 0;
    void FreashCtrl(const engine::Notification& n) {
        ++heard;
        // The sender may be gone and the value may be absent, so both are tested before use and
        // the fields otherwise keep what they had.
        if (auto* s = n.sender.get()) sender_name = s->object_name();
        if (auto* v = n.value<int>("level")) value = *v;
    }
};

TEST_F(InvokeTest, NotificationsCallTheObserversMethodOfThatName) {
    auto* a = engine::GameObject::create("L1")->add_component<Listener>();
    auto* b = engine::GameObject::create("L2")->add_component<Listener>();
    auto& hub = engine::notifications();
    hub.add_observer(a, "FreashCtrl");
    hub.add_observer(a, "FreashCtrl");  // once is enough
    hub.add_observer(b, "FreashCtrl");
    EXPECT_EQ(hub.post("FreashCtrl", p, {{"level", 3}}), 2);
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(a->sender_name, "A");
    EXPECT_EQ(a->value, 3);

    engine::destroy(b->game_object());
    step();
    EXPECT_EQ(hub.post("FreashCtrl", p), 1);
    EXPECT_EQ(hub.observer_count("FreashCtrl"), 1);
    EXPECT_EQ(hub.post("", p), 0);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

} // namespace

// Ties the text name to the member function. Observers are called through this name, so it must
// match the string given to add_observer() and post().
ENGINE_CLASS(Listener, engine::Behaviour, "Listener") { c.method("FreashCtrl", &Listener::FreashCtrl); }
