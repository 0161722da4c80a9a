// Per-frame costs of the headless render and audio passes: the renderer
// visibility pass against the cameras, and stepping playing audio sources.

#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

// Times the visibility pass and an engine frame with audio, each over N objects. BM_VisibilityPass
// calls update_visibility() by itself on renderers sharing one mesh, while BM_AudioFrame steps the
// whole engine with N playing sources sharing one clip. Both divide the measured time by
// iterations times N to get the cost of one object.
void BM_VisibilityPass(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < 2; ++i) engine::GameObject::create("Camera")->add_component<engine::Camera>();
    auto mesh = std::make_shared<engine::Mesh>("Box");
    // Two opposite corners are enough for bounds from -1 to 1 on each axis.
    mesh->set_vertices({{-1, -1, -1}, {1, 1, 1}});
    mesh->recalculate_bounds();
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::create("Prop");
        // Rows of 100 props: i = 250 stands at x = 0, z = 2.
        go->transform()->set_position({static_cast<float>(i % 100) - 50.0f, 0, static_cast<float>(i / 100)});
        go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
        go->add_component<engine::MeshRenderer>();
    }
    auto& render = engine::RenderSystem::current();
    for (auto _ : state) render.update_visibility();
    // Inverting the rate gives seconds per renderer: a pass of 50 microseconds over 1000 renderers
    // shows as 50 ns.
    state.counters["ns_per_renderer"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VisibilityPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AudioFrame(benchmark::State& state) {
    engine::Engine e;
    // A fixed step far longer than the 1/60 s frame keeps fixed-step work out of the figure.
    e.time().set_fixed_delta_time(1000.0f);
    const int n = static_cast<int>(state.range(0));
    auto clip = std::make_shared<engine::AudioClip>("engine", 3.0f);
    for (int i = 0; i < n; ++i) {
        auto* s = engine::GameObject::create("Speaker")->add_component<engine::AudioSource>();
        s->clip = clip;
        // Without looping, sources would stop at the clip's end and later frames would time silent
        // ones.
        s->loop = true;
        s->play();
    }
    // Takes the first frame after play() out of the measurement.
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    state.counters["ns_per_source"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
