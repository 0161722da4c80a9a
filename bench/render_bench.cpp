// Frames of the game as a player sees them in a window, rendered offscreen at
// 1280 x 720 on the software rasteriser (EGL on Mesa) and finished on the GPU
// side, one benchmark iteration a frame (the engine's step and the picture):
//   BM_RenderLevel1Driving      level 1 from a first start, the bus driving
//   BM_RenderFreeRideTraffic    a free ride with its NPC cars and pedestrians
//   BM_RenderLevel1Scaled       level 1 at 1280 x 720 and 1920 x 1080, the 3D
//                               scene at full resolution or scaled (see below)
// Counters: the median and 95th percentile frame in milliseconds, the CPU time
// of a frame summed over all threads (cpu_ms, the rasteriser's included), and the
// draw calls, triangles and pixels drawn (fragments that passed the depth
// test, the canvases' included) of the last frame, and the rasteriser's threads.

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <sched.h>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/SceneManager.h"

namespace {

const char* kLevel1Driving = R"(wait scene Cover
after 0.5 click Canvas/Menu/Career
wait scene ingame
after 0.5 click Canvas/EnginButton
after 2.5 click Tip/Panel
after 0.5 press MobileCarControl/Throttle
after 3 print
)";

const char* kFreeRideTraffic = R"(wait scene Cover
after 0.5 pref FreeModeIsUnLock 1
after 0.5 click Canvas/Menu/FreeRide
wait scene Garage within 20
after 0.5 click Canvas/DailyPanel(Clone)/Close
after 0.5 click Canvas/Screen/Play
after 0.5 click Canvas/ModesSelectPanel(Clone)/Modes/FreeRide
after 0.5 click Canvas/ModesSelectPanel(Clone)/Play
wait scene ingame within 20
after 0.5 click Canvas/EnginButton
after 3 press MobileCarControl/Throttle
after 5 print
)";

// A fresh game played by the script to its end, on a screen of 1280 x 720.
std::unique_ptr<engine::Engine> play(const char* script_text, std::string& error, int width = 1280,
                                     int height = 720) {
    auto engine = std::make_unique<engine::Engine>();
    engine->screen().set_size(width, height);
    content::register_content(*engine);
    engine->scenes().load_scene(0);
    busgame::ScriptRunner script;
    if (!script.load(script_text, error)) return nullptr;
    for (int i = 0; i < 60 * 120 && !script.finished() && !script.failed(); ++i) {
        engine->step(1.0 / 60.0);
        script.advance(*engine, [] {});
    }
    if (!script.finished()) {
        error = "the set-up script did not finish: it waits for " + script.waiting_for();
        return nullptr;
    }
    return engine;
}

// The hardware threads the rasteriser may use (a taskset narrows them; LP_NUM_THREADS caps them).
double rasteriser_threads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    double n = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
    if (const char* cap = std::getenv("LP_NUM_THREADS")) n = std::min(n, std::atof(cap));
    return n;
}

void render_frames(benchmark::State& state, const char* script_text, int width = 1280, int height = 720,
                   float scene_scale = 1.0f) {
    std::string error;
    std::unique_ptr<engine::Engine> engine = play(script_text, error, width, height);
    if (!engine) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& renderer = engine->service<engine::GlRenderer>();
    renderer.set_scene_scale(scene_scale);
    state.counters["threads"] = rasteriser_threads();
    if (!renderer.render_offscreen()) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    glFinish();
    std::vector<double> frames;
    // The CPU time of every thread (the rasteriser's workers too), for a figure
    // that a busy machine disturbs less than the wall time.
    timespec cpu_start{}, cpu_end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu_start);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->step(1.0 / 60.0);
        renderer.render_offscreen();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu_end);
    const double cpu_ms = static_cast<double>(cpu_end.tv_sec - cpu_start.tv_sec) * 1e3 +
                          static_cast<double>(cpu_end.tv_nsec - cpu_start.tv_nsec) / 1e6;
    state.counters["cpu_ms"] = cpu_ms / static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    auto at = [&](double fraction) {
        return frames[std::min(frames.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(frames.size())))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    // The pixels are counted in one more frame: the count's query makes the
    // rasteriser's shaders count too, which a player's frame does not pay for.
    renderer.set_count_pixels(true);
    engine->step(1.0 / 60.0);
    renderer.render_offscreen();
    renderer.set_count_pixels(false);
    state.counters["draw_calls"] = renderer.last_frame().draw_calls;
    state.counters["triangles"] = renderer.last_frame().triangles;
    state.counters["pixels"] = static_cast<double>(renderer.last_frame().pixels);
}

void BM_RenderLevel1Driving(benchmark::State& state) { render_frames(state, kLevel1Driving); }
BENCHMARK(BM_RenderLevel1Driving)->Iterations(240)->Unit(benchmark::kMillisecond);

void BM_RenderFreeRideTraffic(benchmark::State& state) { render_frames(state, kFreeRideTraffic); }
BENCHMARK(BM_RenderFreeRideTraffic)->Iterations(240)->Unit(benchmark::kMillisecond);

// Level 1 driving at a window's size (width, height) with the 3D scene drawn
// at a share of it (percent; 100 is full resolution) and the canvases at the
// window's size, as the window draws it.
void BM_RenderLevel1Scaled(benchmark::State& state) {
    render_frames(state, kLevel1Driving, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<float>(state.range(2)) / 100.0f);
}
BENCHMARK(BM_RenderLevel1Scaled)
    ->ArgNames({"w", "h", "scene%"})
    ->Args({1280, 720, 100})
    ->Args({1280, 720, 75})
    ->Args({1920, 1080, 100})
    ->Args({1920, 1080, 67})
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
