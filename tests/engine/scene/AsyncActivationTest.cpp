/*
 * Checks in which frame a scene loaded with its activation held back becomes active, once that is
 * allowed at the end of a frame or in the middle of one. run_case() builds a first scene whose
 * component runs a routine: it waits until the load is nearly done, notes the frame and allows the
 * activation. A listener notes the frame in which the second scene arrives, and the tests compare
 * the two numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

// Loads "Next" with held activation and allows it from the end-of-frame pass
// (or from the each-frame pass), then waits for the end of a frame.
class HeldLoader : public engine::Behaviour {
    ENGINE_COMPONENT(HeldLoader)
public:
    static bool allow_at_end_of_frame;
    static std::int64_t allowed_frame;
    static bool ran_after_allow;

    void start() override { start_routine(run()); }

    engine::Routine run() {
        auto op = engine::Engine::current().scenes().load_scene_async("Next");
        // Set before the first wait, so the load cannot activate by itself while the loop below
        // polls it.
        op->set_allow_scene_activation(false);
        if (allow_at_end_of_frame) {
            while (op->progress() < 0.9f) co_await engine::WaitForEndOfFrame{};
        } else {
            while (op->progress() < 0.9f) co_await engine::NextFrame{};
        }
        allowed_frame = engine::Time::frame_count();
        op->set_allow_scene_activation(true);
        co_await engine::WaitForEndOfFrame{};
        op->set_allow_scene_activation(true);  // allowing again changes nothing
        ran_after_allow = true;
    }
};
bool HeldLoader::allow_at_end_of_frame = true;
std::int64_t HeldLoader::allowed_frame = -1;
bool HeldLoader::ran_after_allow = false;

} // namespace

ENGINE_CLASS(HeldLoader, engine::Behaviour, "HeldLoader") {}

namespace {

class AsyncActivationTest : public testing_support::EngineTest {
protected:
    std::int64_t activation_frame = -1;

    void run_case(bool at_end_of_frame) {
        // The statics outlive a test, so each case puts them back first; a frame of -1 means the
        // routine never got that far.
        HeldLoader::allow_at_end_of_frame = at_end_of_frame;
        HeldLoader::allowed_frame = -1;
        HeldLoader::ran_after_allow = false;
        auto& scenes = engine().scenes();
        scenes.add_to_build_list("First", [](engine::Scene&) {
            engine::GameObject::create("Loader")->add_component<HeldLoader>();
        });
        scenes.add_to_build_list("Next", nullptr);
        scenes.scene_loaded.add_listener([this](engine::Scene* s, engine::LoadSceneMode) {
            if (s->name() == "Next") activation_frame = engine::Time::frame_count();
        });
        scenes.load_scene("First");
        run_frames(20);
    }
};

// The frame's chance to activate has passed by then: allowed in frame 5, the scene arrives in
// frame 6.
TEST_F(AsyncActivationTest, AllowedAtTheEndOfAFrameActivatesInTheNextFrame) {
    run_case(true);
    ASSERT_GT(HeldLoader::allowed_frame, 0);
    EXPECT_EQ(activation_frame, HeldLoader::allowed_frame + 1);
    // The routine that allowed it still ran its end-of-frame step.
    EXPECT_TRUE(HeldLoader::ran_after_allow);
    EXPECT_EQ(engine().scenes().active_scene()->name(), "Next");
}

TEST_F(AsyncActivationTest, AllowedDuringTheFrameActivatesInThatFrame) {
    run_case(false);
    // Guards the comparison below: if nothing ran, both numbers would be -1 and equal.
    ASSERT_GT(HeldLoader::allowed_frame, 0);
    EXPECT_EQ(activation_frame, HeldLoader::allowed_frame);
    EXPECT_TRUE(HeldLoader::ran_after_allow);
}

} // namespace
