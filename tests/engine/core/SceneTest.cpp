/*
 * Checks that scene loads take effect at a frame boundary and not inside the call that asks for
 * them. The fixture registers three scenes whose builder callbacks create their objects, so a test
 * asks for a load, calls step() and then looks at the active scene, at objects by name and at the
 * journal shared with Probe. Additive loads, held asynchronous loads and objects kept across
 * scenes are checked through the same sequence.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::Probe;

namespace {

class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest() {
        // The journal is shared between tests, so it must be emptied first; entries left by an
        // earlier test would shift the indexed checks and the count in the scene_loaded test.
        journal().clear();
        auto& scenes = engine().scenes();
        // Registration order sets the build index: Splash is 0, Cover is 1 and CityScene is 2.
        // load_scene(1) below depends on this order.
        scenes.add_to_build_list("Splash", [](engine::Scene&) { engine::GameObject::create("SplashRoot"); });
        scenes.add_to_build_list("Cover", [](engine::Scene&) {
            auto* root = engine::GameObject::create("CoverRoot");
            // The label is assigned after add_component has returned, yet the journal expects
            // "cover.awake", so waking has to wait until the whole builder has run.
            root->add_component<Probe>()->label = "cover";
        });
        scenes.add_to_build_list("CityScene", [](engine::Scene&) { engine::GameObject::create("Tree"); });
    }
    std::string active() { return engine().scenes().active_scene()->name(); }
};

TEST_F(SceneTest, SingleLoadSwitchesAtTheEndOfTheFrame) {
    EXPECT_TRUE(engine().scenes().load_scene("Splash"));
    // The call has only accepted the request; the starting scene stays active until the frame
    // runs.
    EXPECT_EQ(active(), "Untitled");
    step();
    EXPECT_EQ(active(), "Splash");
    EXPECT_NE(engine::GameObject::find("SplashRoot"), nullptr);
    engine().scenes().load_scene(1);
    step();
    EXPECT_EQ(active(), "Cover");
    EXPECT_EQ(engine::GameObject::find("SplashRoot"), nullptr);
    EXPECT_TRUE(engine().report().contains("scene Cover at "));
}

TEST_F(SceneTest, SceneObjectsWakeWithTheirBuilderFieldsAndStartBeforeTheirFirstUpdate) {
    engine().scenes().load_scene("Cover");
    step();
    // Awake ran after the builder had set the label.
    ASSERT_GE(journal().size(), 2u);
    EXPECT_EQ(journal()[0], "cover.awake");
    EXPECT_EQ(journal()[1], "cover.enable");
    // The loading frame wakes and enables the object; start belongs to the next frame and so
    // becomes the third journal entry.
    step();
    EXPECT_EQ(journal()[2], "cover.start");
}

TEST_F(SceneTest, UnknownScenesCannotBeLoaded) {
    EXPECT_FALSE(engine().scenes().load_scene("Nowhere"));
    EXPECT_EQ(engine().scenes().load_scene_async("Nowhere"), nullptr);
    EXPECT_EQ(engine().scenes().load_scene_async(17), nullptr);
    // One error for each refused call: an unknown name loaded directly, the same name loaded
    // asynchronously, and index 17 in a list of three.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 3);
}

TEST_F(SceneTest, AsyncLoadStopsAtNinetyPercentWhileActivationIsHeld) {
    engine().scenes().set_async_load_frames(3);
    auto op = engine().scenes().load_scene_async("Cover");
    ASSERT_TRUE(op);
    op->set_allow_scene_activation(false);
    step();
    // Loading fills the first 0.9 of the progress over the three frames set above, so one frame
    // gives 0.9 / 3 = 0.3.
    EXPECT_NEAR(op->progress(), 0.3f, 1e-5f);
    // Far more frames than the load needs, which shows that progress waits at 0.9 and does not
    // creep on.
    run_frames(10);
    EXPECT_NEAR(op->progress(), 0.9f, 1e-5f);
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(active(), "Untitled");
    op->set_allow_scene_activation(true);
    step();
    EXPECT_TRUE(op->is_done());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(active(), "Cover");
}

TEST_F(SceneTest, AsyncLoadNeverActivatesInTheFrameItStarted) {
    // One load frame is the tightest case: if the frame that made the request counted, the
    // operation would already be done after the first step.
    engine().scenes().set_async_load_frames(1);
    struct Asker : public engine::Behaviour {
        ENGINE_INLINE_COMPONENT(Asker, engine::Behaviour)
        std::shared_ptr<engine::AsyncOperation> op;
        void update() override {
            // Asks once only; a new request in each update would replace the operation that the
            // test is watching.
            if (!op) op = engine::Engine::current().scenes().load_scene_async("Cover");
        }
    };
    auto* a = engine::GameObject::create("Asker");
    a->add_component<Asker>();
    engine::dont_destroy_on_load(a);
    step();
    auto op = a->get_component<Asker>()->op;
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->is_done());
    step();
    EXPECT_TRUE(op->is_done());
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoadsAndAreFoundByName) {
    auto* keeper = engine::GameObject::create("Keeper");
    auto* child = engine::GameObject::create("KeeperChild", keeper->transform());
    engine::dont_destroy_on_load(child);  // keeps the whole root
    // The Ref is what tells whether the object still lives; the raw pointer would keep its value
    // even after the object was destroyed.
    engine::Ref<engine::GameObject> ref(keeper);
    engine().scenes().load_scene("Splash");
    step();
    // The second load checks that the object also survives once it has already been moved to the
    // kept scene.
    engine().scenes().load_scene("Cover");
    step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine::GameObject::find("KeeperChild"), child);
    EXPECT_EQ(keeper->scene(), engine().scenes().kept_scene());
}

TEST_F(SceneTest, AdditiveScenesStayUntilTheNextSingleLoad) {
    engine().scenes().load_scene("Cover");
    step();
    engine().scenes().load_scene("CityScene", engine::LoadSceneMode::Additive);
    step();
    // An additive load leaves the active scene alone, although it does change the last loaded
    // name.
    EXPECT_EQ(active(), "Cover");
    EXPECT_NE(engine::GameObject::find("Tree"), nullptr);
    EXPECT_EQ(engine().scenes().last_loaded_scene_name(), "CityScene");
    EXPECT_EQ(engine().scenes().loaded_scenes().size(), 2u);
    engine().scenes().unload_scene_async("CityScene");
    step();
    EXPECT_EQ(engine::GameObject::find("Tree"), nullptr);
    // Loaded again so that the single load of Splash has an additive scene to clear away, leaving
    // one loaded scene.
    engine().scenes().load_scene("CityScene", engine::LoadSceneMode::Additive);
    step();
    engine().scenes().load_scene("Splash");
    step();
    EXPECT_EQ(engine::GameObject::find("Tree"), nullptr);
    EXPECT_EQ(engine().scenes().loaded_scenes().size(), 1u);
}

TEST_F(SceneTest, SceneLoadedEventFollowsWaking) {
    std::vector<std::string> seen;
    engine().scenes().scene_loaded.add_listener([&](engine::Scene* s, engine::LoadSceneMode) {
        // The journal size is taken at the moment of the event: 2 means that awake and enable were
        // already written and start was not.
        seen.push_back(s->name() + " after " + std::to_string(journal().size()));
    });
    engine().scenes().load_scene("Cover");
    step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Cover after 2");
}

} // namespace
