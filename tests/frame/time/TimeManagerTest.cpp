/*
 * Checks how TimeManager combines a wanted time scale with freeze locks held by game objects, and
 * how TimeFreezer components take and release those locks. While a lock is held the scale is 0 and
 * the wanted value is only remembered; once the locks are gone the manager puts it back during its
 * frame update. That is why the tests call step() between a change and the check of the engine's
 * own scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/time/TimeFreezer.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"

namespace {

class TimeManagerTest : public testing_support::EngineTest {
protected:
    float engine_scale() { return engine().time().time_scale(); }
    // The object stays inactive while the flags are set, because the freezer decides about its
    // lock on activation. With the flags set afterwards it would act on their defaults.
    engine::GameObject* freezer_object(const char* name, bool always_freeze, bool always_unfreeze = false) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->set_active(false);
        auto* f = go->add_component<TimeFreezer>();
        f->alwaysFreeze = always_freeze;
        f->alwaysUnFreeze = always_unfreeze;
        go->set_active(true);
        return go;
    }
};

TEST_F(TimeManagerTest, WantedScaleComesBackTwoFramesAfterTheLastLockGoes) {
    // Without alwaysUnFreeze the freezer does not give its lock back when it goes away, which
    // leaves the manager a lock whose owner is dead.
    engine::GameObject* window = freezer_object("Window", true);
    TimeManager::set_scale(0.5f);
    // The new wanted value of 0.5 does not show through: a held lock makes scale() report 0 at
    // once, before any frame has run.
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(engine_scale(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(engine_scale(), 0.0f);

    // Destroyed without releasing its lock: the next step drops it and keeps 0 ...
    engine().destroy_immediate(window);
    step();
    EXPECT_FLOAT_EQ(engine_scale(), 0.0f);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FALSE(log().contains("Fix TimeSale :"));
    // ... and the step after brings back the wanted scale, once.
    step();
    EXPECT_FLOAT_EQ(engine_scale(), 0.5f);
    EXPECT_TRUE(log().has(engine::LogLevel::Info, "Fix TimeSale :0.5"));
    step();
    // The line is logged only when the engine's scale had to be corrected, so a further step with
    // the right scale adds none.
    EXPECT_EQ(log().count("Fix TimeSale :0.5"), 1);
}

TEST_F(TimeManagerTest, SettingTheScaleWithoutLocksAppliesAtOnce) {
    TimeManager::set_scale(0.25f);
    EXPECT_FLOAT_EQ(engine_scale(), 0.25f);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.25f);
    // A change made elsewhere is undone within one frame.
    engine().time().set_time_scale(1.0f);
    step();
    EXPECT_FLOAT_EQ(engine_scale(), 0.25f);
    EXPECT_TRUE(log().has("Fix TimeSale :0.25"));
}

// Locks are kept per object, not counted per call: two freezes of one item are undone by a single
// release.
TEST_F(TimeManagerTest, NestedLocksOfOneObjectCountOnce) {
    engine::GameObject* item = engine::GameObject::create("Item");
    engine::GameObject* other = engine::GameObject::create("Other");
    TimeManager::FreezeTime(item);
    TimeManager::FreezeTime(item);
    TimeManager::FreezeTime(other);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 2);
    TimeManager::UnFreezeTime(item);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());  // the other lock still holds
    TimeManager::UnFreezeTime(other);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeManagerTest, IsTimeFreezeBelowOneThousandth) {
    struct Case {
        // The limit itself still counts as frozen: 0.001 is, 0.002 is not.
        float wanted;
        bool frozen;
    } cases[] = {{0.0f, true}, {0.001f, true}, {0.002f, false}, {1.0f, false}};
    for (const auto& c : cases) {
        TimeManager::set_scale(c.wanted);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.wanted;
    }
}

// A release with nothing to release must not bring a manager to life. The check goes through
// UnSafeInstance() because Instance() creates a missing manager and would spoil the result.
TEST_F(TimeManagerTest, ReleasingBeforeAnyManagerExistsCreatesNone) {
    engine::GameObject* item = engine::GameObject::create("Item");
    TimeManager::UnFreezeTime(item);
    TimeFreezer::UnFreezeTime(item);
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_EQ(engine::find_object_of_type<TimeManager>(), nullptr);
}

TEST_F(TimeManagerTest, OneManagerKeptAcrossScenesAndASecondCopyDoesNothing) {
    engine().scenes().add_to_build_list("First", nullptr);
    engine().scenes().add_to_build_list("Second", [](engine::Scene&) {
        engine::GameObject::create("PlacedManager")->add_component<TimeManager>();
    });
    engine().scenes().load_scene("First");
    step();
    // Creates the manager on demand, as nothing has placed one yet, and sets the wanted scale of 1
    // that the correction further down goes back to.
    TimeManager::set_scale(1.0f);
    TimeManager* first = TimeManager::Instance();
    EXPECT_EQ(first->game_object()->name(), "TimeManager");

    engine().scenes().load_scene("Second");
    step();
    EXPECT_EQ(TimeManager::Instance(), first);
    // The manager placed by the second scene has removed itself, and the first one outlived the
    // scene change.
    EXPECT_EQ(engine::find_objects_of_type<TimeManager>().size(), 1u);

    // A copy made between frames lives through one frame: it must not act in it.
    auto* copy = engine::GameObject::create("Copy")->add_component<TimeManager>();
    EXPECT_TRUE(copy->WillBeDestroyed());
    // Gives the managers something to correct in the next frame. One log line for it means that
    // only the first manager reacted.
    engine().time().set_time_scale(0.7f);
    step();
    EXPECT_EQ(log().count("Fix TimeSale :1"), 1);
    EXPECT_EQ(engine::find_objects_of_type<TimeManager>().size(), 1u);
}

// One matching keyword is enough and it may sit anywhere in the name: "ain" matches MainMenu
// although "Garage" does not. An empty list matches nothing.
TEST_F(TimeManagerTest, FreezerKeywordsMatchTheSceneNameIgnoringCase) {
    engine().scenes().add_to_build_list("MainMenu", nullptr);
    engine().scenes().load_scene("MainMenu");
    step();
    struct Case {
        std::vector<std::string> keywords;
        bool matches;
    } cases[] = {{{"MENU"}, true}, {{"mainm"}, true}, {{"Garage", "ain"}, true}, {{"Garage"}, false}, {{}, false}};
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::create("Panel");
        go->set_active(false);
        auto* f = go->add_component<TimeFreezer>();
        f->freezeTimeSceneKeywords = c.keywords;
        EXPECT_EQ(f->CheckSceneKeywords(), c.matches);
        go->set_active(true);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.matches);
        // A lock taken because of a keyword is released on disabling, unlike one taken through
        // alwaysFreeze alone.
        go->set_active(false);
        EXPECT_FALSE(TimeManager::IsTimeFreeze());
        engine().destroy_immediate(go);
    }
}

TEST_F(TimeManagerTest, AlwaysFreezeWithoutAlwaysUnFreezeKeepsTheLockWhenDisabled) {
    engine::GameObject* panel = freezer_object("Panel", true, false);
    panel->set_active(false);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    engine::GameObject* both = freezer_object("Both", true, true);
    both->set_active(false);
    // The one lock left belongs to the first panel; the object with both flags released its own
    // when disabled.
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    // An explicit release works on a disabled freezer too, and it is the way to end such a lock
    // while the object lives on.
    panel->get_component<TimeFreezer>()->UnFreezeTime();
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeManagerTest, ScaledWaitsStandStillWhileLocked) {
    engine::GameObject* window = freezer_object("Window", true, true);
    // Lets the zero scale reach the engine before the reference time is read.
    step();
    double before = engine().time().time();
    run_for(1.0);
    EXPECT_DOUBLE_EQ(engine().time().time(), before);
    window->set_active(false);
    run_for(1.0);
    // Asking for 0.9 s out of 1.0 s leaves room for the frames that pass until the scale is
    // restored.
    EXPECT_GT(engine().time().time(), before + 0.9);
}

} // namespace
