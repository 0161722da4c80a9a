/*
 * Drives the particle systems, the Animator and the render settings through a running test engine
 * and checks what a caller can read back. Tests build objects, change them, let simulated time
 * pass with run_for or run_frames, and then compare states, counters and the log. Two small
 * components stand in for the receivers of Animator callbacks. They are registered with the engine
 * by method name, and that name is how an IK pass or a clip event finds them. The checks within a
 * test build on each other, so moving a step changes the elapsed time or counts that later lines
 * rely on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::Animator;
using engine::ParticleSystem;

class EffectsTest : public testing_support::EngineTest {};

TEST_F(EffectsTest, ParticleSystemsPlayAndStopWithTheirChildren) {
    auto* root = engine::GameObject::create("Exhaust");
    auto* ps = root->add_component<ParticleSystem>();
    auto* child = engine::GameObject::create("Smoke", root->transform())->add_component<ParticleSystem>();
    EXPECT_TRUE(ps->is_playing());  // play on awake
    // Without an argument, stop and play reach the child systems too; play(false) below starts
    // only the system it is called on.
    ps->stop();
    EXPECT_FALSE(child->is_playing());
    ps->play(false);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_FALSE(child->is_playing());
    ps->emission_enabled = false;
    // The system was playing just before, so the false comes from the emission switch and not from
    // a stop.
    EXPECT_FALSE(ps->is_emitting());
    ps->play();
    EXPECT_TRUE(child->is_playing());
    child->game_object()->set_active(false);
    EXPECT_FALSE(child->is_playing());
}

TEST_F(EffectsTest, NonLoopingParticleSystemStopsAfterItsDuration) {
    auto* spark = engine::GameObject::create("Spark")->add_component<ParticleSystem>();
    spark->loop = false;
    spark->duration = 0.5f;
    spark->play();
    run_for(0.4);
    EXPECT_TRUE(spark->is_playing());
    run_for(0.2);
    EXPECT_FALSE(spark->is_playing());
    // Playing on awake counts as the first play, the explicit call above as the second. The times
    // checked, 0.4 s and 0.6 s, lie on either side of the 0.5 s duration.
    EXPECT_EQ(spark->play_count(), 2);
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        anim = engine::GameObject::create("Passenger")->add_component<Animator>();
        // A layer is given as its name, its states and its starting state. Arms starts in "dance"
        // although "HandUp" is listed before it.
        anim->set_layers({{"Base", {"IdleStand", "IdleWalk", "Seated"}, ""}, {"Arms", {"HandUp", "dance"}, "dance"}});
    }
    // Set anew by SetUp before each test; the tests use it but never delete it.
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, PlayChangesTheStateAtOnceOnTheLayerThatHasIt) {
    EXPECT_EQ(anim->layer_count(), 2);
    EXPECT_TRUE(anim->current_state_info(0).is_name("IdleStand"));
    EXPECT_TRUE(anim->current_state_info(1).is_name("dance"));
    EXPECT_TRUE(anim->has_state(1, "HandUp"));
    EXPECT_FALSE(anim->has_state(0, "HandUp"));
    // No layer is named, so the state is looked up: only layer 1 has "HandUp", and layer 0 keeps
    // its state.
    anim->play("HandUp");
    EXPECT_TRUE(anim->current_state_info(1).is_name("HandUp"));
    EXPECT_TRUE(anim->current_state_info(0).is_name("IdleStand"));
    anim->play("Seated", 0, 0.5f);
    EXPECT_EQ(anim->current_state_info(0).normalized_time, 0.5f);
    anim->play("VehicleHit");
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "Animator has no state \"VehicleHit\""));
    EXPECT_TRUE(anim->current_state_info(0).is_name("Seated"));
    // The request for the unknown "VehicleHit" is recorded as well, though it changed no state.
    EXPECT_EQ(anim->requests().size(), 3u);
}

TEST_F(AnimatorTest, CrossFadeShowsTheNextStateUntilTheFadeEnds) {
    anim->speed = 2.0f;
    anim->cross_fade("IdleWalk", 0.5f);
    EXPECT_TRUE(anim->is_in_transition(0));
    EXPECT_TRUE(anim->next_state_info(0).is_name("IdleWalk"));
    EXPECT_TRUE(anim->current_state_info(0).is_name("IdleStand"));
    run_for(0.2);  // 0.4 s of animation at speed 2
    EXPECT_TRUE(anim->is_in_transition(0));
    // Now 0.3 s have run, which is 0.6 s of animation and past the 0.5 s fade. Without the speed
    // factor the fade would still be going on.
    run_for(0.1);
    EXPECT_FALSE(anim->is_in_transition(0));
    EXPECT_TRUE(anim->current_state_info(0).is_name("IdleWalk"));
}

TEST_F(AnimatorTest, ParametersAreKeptByNameAndUnknownNamesAreHarmless) {
    anim->set_trigger("Walk");
    EXPECT_TRUE(anim->get_trigger("Walk"));
    anim->reset_trigger("Walk");
    anim->reset_trigger("Never");
    EXPECT_FALSE(anim->get_trigger("Walk"));
    anim->set_bool("IsRaining", true);
    anim->set_float("Speed", 2.5f);
    anim->set_integer("Seat", 3);
    EXPECT_TRUE(anim->get_bool("IsRaining"));
    EXPECT_EQ(anim->get_float("Speed"), 2.5f);
    EXPECT_EQ(anim->get_integer("Seat"), 3);
    EXPECT_EQ(anim->get_float("Unknown"), 0.0f);
    // There are only layers 0 and 1; asking for layer 5 gives a state info that matches no name
    // instead of failing.
    EXPECT_FALSE(anim->current_state_info(5).is_name("IdleStand"));
    EXPECT_EQ(log().count(engine::LogLevel::Warning), 0);
}

// Pins the right hand to a point in every IK pass, as the characters' IK components do.
class HandPin : public engine::Component {
    ENGINE_COMPONENT(HandPin)
public:
    HandPin() = default;
    HandPin(const HandPin&) = default;
    std::vector<int> layers;
    void on_animator_ik(int layer) {
        layers.push_back(layer);
        auto* a = get_component<Animator>();
        // A weight of 2 reads back as 1 in the test, so weights are limited to 1.
        a->set_ik_position_weight(engine::AvatarIKGoal::RightHand, 2.0f);
        a->set_ik_position(engine::AvatarIKGoal::RightHand, {1, 2, 3});
        a->set_ik_hint_position_weight(engine::AvatarIKHint::LeftKnee, 0.5f);
    }
};
// The string must match the message the Animator sends; the C++ method name plays no part in the
// lookup.
ENGINE_CLASS(HandPin, engine::Component, "HandPin") { c.method("OnAnimatorIK", &HandPin::on_animator_ik); }

TEST_F(AnimatorTest, IkPassCallsItsObjectForEveryIkLayerAndKeepsTheGoals) {
    // Replaces the layers from SetUp. The last value turns the IK pass on, here for layer 1 only,
    // so two frames give the calls {1, 1}.
    anim->set_layers({{"Base", {"Idle"}, "", false}, {"Hands", {"Hold"}, "", true}});
    auto* pin = anim->game_object()->add_component<HandPin>();
    engine().time().set_time_scale(0.0f);  // the pass runs while the clock is frozen too
    run_frames(2);
    EXPECT_EQ(pin->layers, (std::vector<int>{1, 1}));
    EXPECT_EQ(anim->get_ik_position_weight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(anim->get_ik_position(engine::AvatarIKGoal::RightHand), engine::Vector3(1, 2, 3));
    EXPECT_EQ(anim->get_ik_rotation_weight(engine::AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(anim->get_ik_hint_position_weight(engine::AvatarIKHint::LeftKnee), 0.5f);
}

// Counts the animation events it receives, by name, with the game time.
class StepCounter : public engine::Component {
    ENGINE_COMPONENT(StepCounter)
public:
    StepCounter() = default;
    StepCounter(const StepCounter&) = default;
    std::vector<std::string> calls;
    void step() { calls.push_back("Step"); }
    void land() { calls.push_back("Land"); }
};
// These strings are the names that clip events use, so a clip and this table have to agree.
ENGINE_CLASS(StepCounter, engine::Component, "StepCounter") {
    c.method("Step", &StepCounter::step);
    c.method("Land", &StepCounter::land);
}

TEST_F(AnimatorTest, ClipEventsCallTheirObjectAsTheClipPassesThem) {
    auto* counter = anim->game_object()->add_component<StepCounter>();
    auto count = [&](const char* name) { return std::count(counter->calls.begin(), counter->calls.end(), name); };
    // A walk of 1 s stepping at 0 and 0.5 s, looping; a landing of 0.4 s landing at its end, once.
    anim->set_clip("IdleWalk", {1.0f, true, {{0.0f, "Step"}, {0.5f, "Step"}}});
    // A clip is its length in seconds, whether it loops, and its events as time and method name.
    anim->set_clip("Seated", {0.4f, false, {{0.4f, "Land"}}});
    anim->play("IdleWalk");
    run_for(0.05);
    EXPECT_EQ(count("Step"), 1);  // the step at the start
    run_for(2.0);                  // 2.05 s: steps at 0.5, 1, 1.5, 2
    EXPECT_EQ(count("Step"), 5);
    // The time keeps counting whole loops instead of wrapping to 0.05; the tolerance leaves room
    // for frame steps.
    EXPECT_NEAR(anim->current_state_info(0).normalized_time, 2.05f, 0.02f);
    anim->speed = 2.0f;
    run_for(0.5);  // one more second of the clip
    // The clip goes from 2.05 to 3.05 s, passing the steps at 2.5 and 3.
    EXPECT_EQ(count("Step"), 7);

    // A fade plays the next state's events too; a clip that does not loop fires once.
    anim->speed = 1.0f;
    // The landing at 0.4 s falls inside the 0.45 s fade, while "Seated" is still the next state.
    // It must not fire again once the fade ends.
    anim->cross_fade("Seated", 0.45f);
    run_for(0.5);
    EXPECT_EQ(count("Land"), 1);
    EXPECT_TRUE(anim->current_state_info(0).is_name("Seated"));
    run_for(2.0);
    EXPECT_EQ(count("Land"), 1);
    anim->play("Seated");  // started again: its events again
    run_for(0.5);
    EXPECT_EQ(count("Land"), 2);

    // Frozen time passes no event; a state without a clip keeps its time.
    const std::size_t calls = counter->calls.size();
    // Starts past the step at 0 and before the one at 0.5, so no event is due at the start.
    anim->play("IdleWalk", 0, 0.1f);
    engine().time().set_time_scale(0.0f);
    run_for(1.0);
    EXPECT_EQ(counter->calls.size(), calls);
    // The clock has to run again here, or the unchanged 0.3 below would prove nothing about a
    // state without a clip.
    engine().time().set_time_scale(1.0f);
    anim->play("IdleStand", 0, 0.3f);
    run_for(1.0);
    EXPECT_EQ(anim->current_state_info(0).normalized_time, 0.3f);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(AnimatorTest, AnEventNobodyAnswersIsLoggedAndAClipWithoutLengthRefused) {
    anim->set_clip("IdleWalk", {0.0f, true, {{0.0f, "Step"}}});
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "Animator clip of \"IdleWalk\" needs a length above 0"));
    anim->set_clip("IdleWalk", {1.0f, true, {{0.0f, "Step"}}});
    anim->play("IdleWalk");
    run_for(0.1);
    // No StepCounter is attached in this test. In 0.1 s only the event at 0 is passed, hence
    // exactly one error, and the state plays on.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(anim->current_state_info(0).is_name("IdleWalk"));
}

TEST_F(EffectsTest, RenderSettingsAreOneSetPerEngine) {
    auto& rs = engine::RenderSettings::current();
    EXPECT_EQ(&rs, &engine::RenderSettings::current());
    rs.ambient_intensity = 0.3f;
    rs.skybox = std::make_shared<engine::Material>("cloudySunset");
    restart_engine();
    // Fetched again through current(), because rs was taken from the engine before the restart.
    EXPECT_EQ(engine::RenderSettings::current().ambient_intensity, 1.0f);
    EXPECT_EQ(engine::RenderSettings::current().skybox, nullptr);
}

} // namespace
