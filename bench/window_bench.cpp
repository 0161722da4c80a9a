// Level 1 driving, as a player sees it (started from the title by the level
// start script, the throttle held):
//   BM_Level1HeadlessFrame   one headless frame: the game as it runs by default
//                            (no renderer, no GL call)
//   BM_Level1RenderedFrame   the same frame and its picture at 1280 x 720 on
//                            the software rasteriser (offscreen: EGL on Mesa),
//                            finished on the GPU side; counters give the draw
//                            calls and triangles of a frame

#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Level1 {
    std::unique_ptr<engine::Engine> engine;

    Level1() {
        engine = std::make_unique<engine::Engine>();
        engine->screen().set_size(1280, 720);
        content::register_content(*engine);
        engine->scenes().load_scene(0);
        busgame::ScriptRunner script;
        std::string error;
        script.load_file(std::string(BUSGAME_SOURCE_DIR) + "/content/scripts/level1_start.txt", error);
        for (int i = 0; i < 60 * 60 && !script.finished(); ++i) {
            engine->step(1.0 / 60.0);
            script.advance(*engine, [] {});
        }
        engine->input().set_axis("Vertical", 1);
        engine->run_for(3.0);
    }
};

void BM_Level1HeadlessFrame(benchmark::State& state) {
    Level1 level;
    for (auto _ : state) level.engine->step(1.0 / 60.0);
    state.counters["renderer"] = level.engine->find_service<engine::GlRenderer>() ? 1 : 0;
}
BENCHMARK(BM_Level1HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_Level1RenderedFrame(benchmark::State& state) {
    Level1 level;
    auto& renderer = level.engine->service<engine::GlRenderer>();
    if (!renderer.render_offscreen()) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    for (auto _ : state) {
        level.engine->step(1.0 / 60.0);
        renderer.render_offscreen();
        glFinish();
    }
    state.counters["draw_calls"] = renderer.last_frame().draw_calls;
    state.counters["triangles"] = renderer.last_frame().triangles;
}
BENCHMARK(BM_Level1RenderedFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
