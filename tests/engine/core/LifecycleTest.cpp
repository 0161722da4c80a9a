/*
 * Checks which calls a component gets over its life, and in what order. A Probe writes each call
 * to a shared journal as its label and the event, and the tests compare that text after creating,
 * switching, moving or destroying objects. Awake and enable run at once when an active object gets
 * the component, start waits for the next frame's start pass, and fixed, update and late follow.
 * The journal is cleared part-way through many tests so that what is compared covers a single
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::journal_text;
using core_tests::Probe;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    // No fixed steps unless a test asks for them: they would interleave with the frame's calls.
    LifecycleTest() {
        journal().clear();
        // With 1000 s between fixed steps, the short runs here do not reach the first one.
        engine().time().set_fixed_delta_time(1000.0f);
    }
    // The label is set after add_component() returns. On an active object awake and enable have
    // already been written under the default "p"; on an inactive one they come later and carry the
    // label, as in "c.awake".
    Probe* probe(engine::GameObject* go, const std::string& label) {
        auto* p = go->add_component<Probe>();
        p->label = label;
        return p;
    }
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentThenStartBeforeTheFirstStep) {
    auto* go = engine::GameObject::create("A");
    go->add_component<Probe>();
    EXPECT_EQ(journal_text(), "p.awake p.enable");
    journal().clear();
    // A fixed step as long as a frame gives exactly one p.fixed in the step below.
    engine().time().set_fixed_delta_time(1.0f / 60.0f);
    step();
    EXPECT_EQ(journal_text(), "p.start p.fixed p.update p.late");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto* parent = engine::GameObject::create("Parent");
    parent->set_active(false);
    auto* child = engine::GameObject::create("Child", parent->transform());
    auto* p = probe(child, "c");
    step();
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(child->active_in_hierarchy());
    parent->set_active(true);
    EXPECT_EQ(journal_text(), "c.awake c.enable");
    step();
    EXPECT_EQ(p->updates, 1);
    parent->set_active(false);
    EXPECT_EQ(journal().back(), "c.disable");
    step();
    EXPECT_EQ(p->updates, 1);
}

// A started component steps exactly while it is enabled on an object active
// in the hierarchy, whichever way that changes: an ancestor switched off and
// on, a move under an inactive parent and back, its own enabled flag.
TEST_F(LifecycleTest, StartedComponentStepsOnlyWhileEnabledAndActiveInTheHierarchy) {
    auto* top = engine::GameObject::create("Top");
    auto* mid = engine::GameObject::create("Mid", top->transform());
    auto* leaf = engine::GameObject::create("Leaf", mid->transform());
    auto* off_parent = engine::GameObject::create("Off");
    off_parent->set_active(false);
    auto* p = probe(leaf, "c");
    step();
    ASSERT_EQ(p->updates, 1);
    struct Case {
        const char* what;
        std::function<void()> change;
        int updates_after;
    };
    // The cases build on each other: each starts from the state the one before it left, and
    // updates_after is a running total. Reordering them or taking one out changes the numbers that
    // follow.
    const Case cases[] = {
        {"ancestor off", [&] { top->set_active(false); }, 1},
        {"ancestor on", [&] { top->set_active(true); }, 2},
        {"under an inactive parent", [&] { leaf->transform()->set_parent(off_parent->transform()); }, 2},
        {"back under the active parent", [&] { leaf->transform()->set_parent(mid->transform()); }, 3},
        {"disabled", [&] { p->set_enabled(false); }, 3},
        {"disabled while its object is off", [&] { mid->set_active(false); }, 3},
        {"enabled while its object is off", [&] { p->set_enabled(true); }, 3},
        {"object on again", [&] { mid->set_active(true); }, 4},
    };
    for (const Case& c : cases) {
        c.change();
        step();
        EXPECT_EQ(p->updates, c.updates_after) << c.what;
    }
    // It started once, however often it came back.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "c.start"), 1);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : public engine::Behaviour {
        ENGINE_INLINE_COMPONENT(Spawner, engine::Behaviour)
        bool done = false;
        void update() override {
            // One probe is enough; without the flag the second step would add another and its
            // awake and enable would join the journal.
            if (done) return;
            done = true;
            auto* p = game_object()->add_component<Probe>();
            p->label = "late";
        }
    };
    auto* go = engine::GameObject::create("S");
    go->add_component<Spawner>();
    step();
    EXPECT_EQ(journal_text(), "p.awake p.enable");  // label is set after add_component returns
    journal().clear();
    step();
    EXPECT_EQ(journal_text(), "late.start late.update late.late");
}

TEST_F(LifecycleTest, DisabledComponentDoesNotStartUntilEnabled) {
    auto* go = engine::GameObject::create("A");
    auto* p = probe(go, "a");
    // The probe has already had awake and enable, but its start is still due. Disabling holds it
    // back over the two frames, and enabling lets it run ahead of the first update.
    p->set_enabled(false);
    journal().clear();
    run_frames(2);
    EXPECT_TRUE(journal().empty());
    p->set_enabled(true);
    step();
    EXPECT_EQ(journal_text(), "a.enable a.start a.update a.late");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndTwiceIsHarmless) {
    auto* go = engine::GameObject::create("A");
    auto* p = probe(go, "a");
    // Unlike the raw pointer, the Ref turns false once the object is gone, so it can be asked
    // after the frame.
    engine::Ref<engine::GameObject> ref(go);
    step();
    journal().clear();
    engine::destroy(go);
    engine::destroy(go);
    EXPECT_TRUE(ref);  // still usable until the frame ends
    step();
    EXPECT_FALSE(ref);
    // The object still gets its update and late calls in the frame that destroys it, and two
    // requests lead to one disable and one destroy.
    EXPECT_EQ(journal_text(), "a.update a.late a.disable a.destroy");
    (void)p;
    EXPECT_EQ(engine::GameObject::find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateDuringIterationSkipsTheVictim) {
    struct Killer : public engine::Behaviour {
        ENGINE_INLINE_COMPONENT(Killer, engine::Behaviour)
        engine::Ref<engine::GameObject> victim;
        void update() override {
            // The Ref empties after the kill, so a further update would not destroy the same
            // object again.
            if (victim) engine::destroy_immediate(victim.get());
        }
    };
    auto* a = engine::GameObject::create("A");
    auto* k = a->add_component<Killer>();
    auto* b = engine::GameObject::create("B");
    auto* pb = probe(b, "b");
    k->victim = b;
    step();  // B started in this frame's start pass, then destroyed before its update
    // There is no b.update: A's update comes first and removes B while the update pass is running,
    // so the pass must step over an entry that has just died.
    EXPECT_EQ(journal_text(), "p.awake p.enable b.start b.disable b.destroy");
    (void)pb;
}

TEST_F(LifecycleTest, DeferredDelayedDestroyWaitsScaledSeconds) {
    auto* go = engine::GameObject::create("A");
    engine::Ref<engine::GameObject> ref(go);
    engine::destroy(go, 0.5f);
    run_for(0.45);
    EXPECT_TRUE(ref);
    run_for(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ApplicationPauseReachesLiveComponents) {
    auto* a = engine::GameObject::create("A");
    probe(a, "a");
    auto* b = engine::GameObject::create("B");
    probe(b, "b");
    // Switched off before the journal is cleared, so that b.disable does not appear next to
    // a.pause.
    b->set_active(false);
    journal().clear();
    engine().send_application_pause(true);
    EXPECT_EQ(journal_text(), "a.pause");
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    engine().time().set_fixed_delta_time(0.02f);
    auto* go = engine::GameObject::create("A");
    probe(go, "a");
    step();
    struct Case {
        float scale;
        double seconds;
        int fixed;
    };
    // One second at full speed holds 1 / 0.02 = 50 fixed steps and half speed 25. The tolerance of
    // one allows for time left over from the step or case before.
    for (const Case& c : {Case{1.0f, 1.0, 50}, Case{0.5f, 1.0, 25}, Case{0.0f, 1.0, 0}}) {
        journal().clear();
        engine().time().set_time_scale(c.scale);
        run_for(c.seconds);
        int fixed = 0;
        for (const auto& l : journal()) fixed += l == "a.fixed";
        EXPECT_NEAR(fixed, c.fixed, 1) << "time scale " << c.scale;
    }
}

TEST_F(LifecycleTest, DeltaTimeInsideAFixedStepIsTheFixedStep) {
    struct Reader : public engine::Behaviour {
        ENGINE_INLINE_COMPONENT(Reader, engine::Behaviour)
        float seen = 0;
        void fixed_update() override { seen = engine::Time::delta_time(); }
    };
    engine().time().set_fixed_delta_time(0.02f);
    auto* r = engine::GameObject::create("R")->add_component<Reader>();
    // Frames of 0.05 s differ from the fixed step of 0.02 s, so the value seen tells which of the
    // two delta_time() returned.
    run_frames(3, 0.05);
    EXPECT_FLOAT_EQ(r->seen, 0.02f);
}

TEST_F(LifecycleTest, FindByTypeIncludesSubclassesInCreationOrder) {
    struct Special : public Probe {
        ENGINE_INLINE_COMPONENT(Special, Probe)
    };
    auto* a = engine::GameObject::create("A");
    auto* pa = a->add_component<Probe>();
    auto* b = engine::GameObject::create("B");
    auto* sb = b->add_component<Special>();
    auto* c = engine::GameObject::create("C");
    auto* pc = c->add_component<Probe>();
    auto all = engine::find_objects_of_type<Probe>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], pa);
    EXPECT_EQ(all[1], sb);
    EXPECT_EQ(all[2], pc);
    b->set_active(false);
    // Searches leave out inactive objects unless true is passed, so switching B off hides its
    // Special from this one.
    EXPECT_EQ(engine::find_objects_of_type<Probe>().size(), 2u);
    EXPECT_EQ(engine::find_objects_of_type<Probe>(true).size(), 3u);
    EXPECT_EQ(engine::find_object_of_type<Special>(), nullptr);
    EXPECT_EQ(a->get_component("Probe"), pa);
    EXPECT_EQ(b->get_component("Probe"), sb);  // by a base class name
    EXPECT_EQ(engine().find_objects_of_type_name("Special", true).size(), 1u);
}

} // namespace

