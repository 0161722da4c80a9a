/*
 * Checks the timing of the black fade canvas and what ends it. A fade darkens, holds, clears and
 * then sends a named message to an object, while a scene change swaps the scene at full black and
 * takes the canvas along. FadeEffect::single is the shared state: while it is set, further fades
 * and changes are ignored, and the tests wait for it to become empty to learn that a fade is over.
 * Times are measured on the real clock and allow one frame of error.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/FadeEffect.h"
#include "tests/frame/scenes/SceneFlowTest.h"

namespace scene_flow {
namespace {

// The object told when a fade has ended (as the camera is told "FadeChange").
class FadeListener : public engine::Behaviour {
    ENGINE_COMPONENT(FadeListener)
public:
    std::vector<double> told;  // real times of the messages
    void FadeChange() { told.push_back(engine::Engine::current().time().realtime_since_startup()); }
};

// DoFade receives the method as text, so it has to be registered under that name to be reachable.
ENGINE_CLASS(FadeListener, engine::Behaviour, "FadeListener") { c.method("FadeChange", &FadeListener::FadeChange); }

class FadeEffectTest : public SceneFlowTest {
protected:
    FadeListener* listener = nullptr;
    void SetUp() override {
        open("SceneA");
        // Created after the scene has opened, so that it belongs to SceneA and is not swept away
        // by the load.
        listener = engine::GameObject::create("Camera")->add_component<FadeListener>();
    }
    // Gives -1 when there is no canvas, a value outside the 0 to 1 range that no expected alpha
    // can match by accident.
    float alpha() { return FadeEffect::single ? FadeEffect::single->alpha() : -1.0f; }
};

TEST_F(FadeEffectTest, FadeToBlackAndBackTellsALiveObject) {
    const double t0 = now();
    engine().time().set_time_scale(0);  // fades run on real time
    FadeEffect::DoFade(0.5f, listener->game_object(), "FadeChange", 0.2f);
    ASSERT_TRUE(FadeEffect::single);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // Halfway through the 0.5-second darkening, so alpha is 0.25 / 0.5 = 0.5. The next wait ends
    // at 0.65, inside the black hold from 0.5 to 0.7.
    run_for(0.25);
    EXPECT_NEAR(alpha(), 0.5f, 1e-3);
    run_for(0.4);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    FadeEffect::DoFade(0.1f, listener->game_object(), "FadeChange");  // ignored while one runs
    run_for(0.3);
    // At 0.95 seconds the clearing has run for 0.25 of its 0.5, so alpha is back at 0.5. Had the
    // 0.1-second fade been accepted, the value would differ.
    EXPECT_NEAR(alpha(), 0.5f, 1e-3);
    EXPECT_TRUE(listener->told.empty());
    double gone = time_when([&] { return !FadeEffect::single; });
    ASSERT_EQ(listener->told.size(), 1u);
    // 0.5 darkening + 0.2 black + 0.5 clearing = 1.2 seconds. The message arrives in the same
    // frame in which the canvas goes.
    EXPECT_NEAR(listener->told[0] - t0, 1.2, kFrame * 1.01);
    EXPECT_NEAR(gone, listener->told[0], 1e-9);
    run_for(1);
    EXPECT_EQ(listener->told.size(), 1u);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

struct GoneCase {
    const char* name;
    double destroyed_after;  // seconds into the fade
};

class FadeTargetGoneTest : public FadeEffectTest, public ::testing::WithParamInterface<GoneCase> {};

// The object goes during the fade: the message is skipped, the screen still clears.
TEST_P(FadeTargetGoneTest, MessageIsSkippedAndTheScreenClears) {
    const double t0 = now();
    FadeEffect::DoFade(0.5f, listener->game_object(), "FadeChange", 0.2f);
    run_for(GetParam().destroyed_after);
    engine::destroy(listener->game_object());
    double gone = time_when([&] { return !FadeEffect::single; });
    // The full 1.2 seconds still pass, so losing the target neither shortens the fade nor leaves
    // the screen black.
    EXPECT_NEAR(gone - t0, 1.2, kFrame * 1.01);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Moment, FadeTargetGoneTest,
                         ::testing::Values(GoneCase{"WhileDarkening", 0.2}, GoneCase{"WhileBlack", 0.6},
                                           GoneCase{"WhileClearing", 0.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FadeEffectTest, FadeWithoutAnObjectStaysBlackUntilItsSceneGoes) {
    FadeEffect::DoFade(0.5f);
    run_for(3);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    FadeEffect::DoChangeScene("SceneB");  // the lock holds
    run_for(1);
    EXPECT_EQ(active(), "SceneA");
    // The canvas of a plain fade belongs to its scene and goes with it, which also releases the
    // lock: the next DoFade starts a new one.
    open("SceneC");
    EXPECT_FALSE(FadeEffect::single);
    FadeEffect::DoFade(0.5f);
    EXPECT_TRUE(FadeEffect::single);
}

TEST_F(FadeEffectTest, BackLastSceneGoesBackAndForth) {
    const double t0 = now();
    FadeEffect::DoChangeScene("SceneB", 0.5f, 0.2f);
    EXPECT_EQ(FadeEffect::LastSceneName, "SceneA");
    FadeEffect::DoFade(0.5f, listener->game_object(), "FadeChange");  // ignored during a change
    double arrived = time_when([&] { return active() == "SceneB"; });
    // The scene changes when the darkening ends, after 0.5 seconds. The remaining 0.2 of black and
    // 0.5 of clearing make the 0.7 checked below.
    EXPECT_NEAR(arrived - t0, 0.5, kFrame * 1.01);
    // The canvas came along, black, and clears over the new scene.
    ASSERT_TRUE(FadeEffect::single);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    double cleared = time_when([&] { return !FadeEffect::single; });
    EXPECT_NEAR(cleared - arrived, 0.7, kFrame * 1.01);

    FadeEffect::BackLastScene();
    // The name is replaced as soon as the change is asked for, while SceneB is still open. That is
    // why a second BackLastScene leads to SceneB again.
    EXPECT_EQ(FadeEffect::LastSceneName, "SceneB");
    ASSERT_GT(time_when([&] { return !FadeEffect::single; }), 0);
    EXPECT_EQ(active(), "SceneA");
    FadeEffect::BackLastScene();
    ASSERT_GT(time_when([&] { return !FadeEffect::single; }), 0);
    EXPECT_EQ(active(), "SceneB");
    EXPECT_EQ(FadeEffect::LastSceneName, "SceneA");
}

// The screen fader kills every tween at full black; a kept black canvas still clears.
TEST_F(FadeEffectTest, KeptCanvasClearsThroughTheScreenFadersTweenKill) {
    FadeEffect::DoChangeScene("SceneB", 0.5f, 0.2f);
    ChangeScene::StartChange("SceneC", 5);  // black after 0.2 s: kills every tween, opens SceneC
    run_for(0.3);
    EXPECT_EQ(active(), "SceneC");
    ASSERT_TRUE(FadeEffect::single);
    // About 0.3 / 0.5 = 0.6 by now: the darkening carries on although all tweens were killed at
    // 0.2 seconds.
    EXPECT_GT(alpha(), 0.5f);
    double gone = time_when([&] { return !FadeEffect::single; });
    ASSERT_GT(gone, 0);
    // The fade reaches black after SceneC has opened and still carries out its own change, so
    // SceneB is the scene that stays.
    EXPECT_EQ(active(), "SceneB");
    EXPECT_FALSE(engine::GameObject::find("changer"));
    EXPECT_TRUE(engine::find_objects_of_type<FadeEffect>(true).empty());
}

TEST(FadeTemplatesMissing, NothingStartsAndTheReasonIsLogged) {
    // A bare engine without the fixture, so neither the "changer" nor the "FadeCanvas" template is
    // registered.
    engine::Engine e;
    e.scenes().add_to_build_list("SceneA", nullptr);
    e.scenes().load_scene("SceneA");
    e.step(1.0 / 60);
    ChangeScene::StartChange("SceneA", 2);
    FadeEffect::DoFade(0.5f);
    FadeEffect::DoChangeScene("SceneA");
    EXPECT_TRUE(e.log().has(engine::LogLevel::Error, "The object template \"changer\" is missing: no change to SceneA"));
    // One line from DoFade and one from DoChangeScene. The refused change must also leave
    // LastSceneName empty, or BackLastScene would have a scene to return to that was not left.
    EXPECT_EQ(e.log().count("The object template \"FadeCanvas\" is missing: no fade"), 2);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_EQ(FadeEffect::LastSceneName, "");
    EXPECT_TRUE(e.all_components().empty());
}

} // namespace
} // namespace scene_flow
