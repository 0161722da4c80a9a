// The people's animators, headless on one core:
//   BM_FigureAnimators/1  one frame of the animators of 20 passengers (walking,
//                         seated, hands up) and 50 pedestrians (walking, on the
//                         phone, half of them with a hand pinned by IK), all in
//                         the camera's view: clips sampled, blended, IK solved.
//                         Goal: under 0.5 ms a frame.
//   BM_FigureAnimators/0  the same with the camera looking away: the figures
//                         out of view keep their pose and only their clocks run.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/templates/FigureBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "world/pedestrians/AnimatorIKControl.h"

namespace {

using content::FigureBuilder;
using engine::Vector3;

// Builds the whole scene in its constructor, so none of it is timed. The animators are plain
// pointers to components of objects living in the engine, so they are good only while the Crowd
// is.
struct Crowd {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Animator*> animators;

    explicit Crowd(bool in_view) {
        engine = std::make_unique<engine::Engine>();
        content::register_content(*engine);
        engine::GameObject* eye = engine::GameObject::create("Eye");
        eye->set_tag(engine::Camera::kMainCameraTag);
        eye->add_component<engine::Camera>()->far_clip_plane = 500;
        eye->transform()->set_position({0, 8, -30});
        // The figures stand at z 0 to 16 and the eye at z -30, so a half turn about the vertical
        // axis puts them all behind the camera.
        eye->transform()->set_euler_angles({10, in_view ? 0.0f : 180.0f, 0});
        const char* passengers[] = {"People/Student1", "People/Teacher1", "People/Mother1", "People/Father2"};
        const char* poses[] = {"IdleWalk", "Seated", "HandUp", "UphillWalk"};
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* go = engine->resources().instantiate(passengers[i % 4]);
            go->transform()->set_position({-10.0f + static_cast<float>(i), 0, 0});
            animators.push_back(go->get_component<engine::Animator>());
        }
        // Six frames pass before the poses are chosen, so that what the new figures do on their
        // first frames comes before the play calls.
        engine->run_for(0.1, 1.0 / 60.0);
        // The pose changes every four passengers and the model with each one: 0 to 3 play
        // IdleWalk, 4 to 7 Seated, and 16 to 19 IdleWalk again. Each group of four has every model
        // once.
        for (int i = 0; i < 20; ++i) animators[static_cast<std::size_t>(i)]->play(poses[(i / 4) % 4]);
        for (int i = 0; i < 50; ++i) {
            // Even numbers stand and get the hand IK, odd ones walk: 25 of each.
            const bool standing = i % 2 == 0;
            engine::GameObject* go = engine::GameObject::create("Pedestrian" + std::to_string(i));
            go->transform()->set_position({-25.0f + static_cast<float>(i), 0, 12.0f + static_cast<float>(i % 5)});
            const auto& look = FigureBuilder::adult_looks()[static_cast<std::size_t>(i) % FigureBuilder::adult_looks().size()];
            FigureBuilder::build(*go, look);
            auto* animator = FigureBuilder::add_animator(
                *go, look, {{"Idle", "LookAround"}, {"Walk", "Walk"}, {"Phone", "Talk", {}, true}}, {}, standing);
            if (standing) {
                // A child of the figure, so the hand's target keeps its place relative to the
                // body.
                engine::GameObject* grip = engine::GameObject::create("RightHand", go->transform());
                grip->transform()->set_local_position({0.3f, 0.85f, 0.12f});
                auto* ik = go->add_component<AnimatorIKControl>();
                ik->animator = animator;
                ik->iKConfigures.push_back({true, engine::AvatarIKGoal::RightHand, grip->transform(), 1.0f});
                // Multiples of four are on the phone, 13 of the standing 25; the other 12 idle.
                animator->play(i % 4 == 0 ? "Phone" : "Idle");
            } else {
                animator->play("Walk");
            }
            animators.push_back(animator);
        }
        // Twelve more frames, so the timing starts with the poses under way.
        engine->run_for(0.2, 1.0 / 60.0);
    }
};

void BM_FigureAnimators(benchmark::State& state) {
    Crowd crowd(state.range(0) != 0);
    // Updates the animators directly instead of stepping the engine, so the rest of a frame stays
    // out of the time. One iteration is all 70 figures.
    for (auto _ : state)
        for (engine::Animator* a : crowd.animators) a->update();
    // Adds up the last pass only, to show whether the camera's direction had its effect: high with
    // the crowd in view, low with it behind.
    int posed = 0;
    for (engine::Animator* a : crowd.animators) posed += a->posed_last_frame();
    state.counters["posed"] = posed;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(crowd.animators.size()));
}
BENCHMARK(BM_FigureAnimators)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
