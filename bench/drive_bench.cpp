// Headless frames of a level while the bus drives (no renderer, no GL call:
// the game as the test suite and every scripted play run it), one benchmark
// iteration a frame of 1/60 s:
//   BM_DriveLevel1          level 1 from a first start, the throttle held by
//                           the keyboard's axis; the level is played again from
//                           the title (outside the timing) before its bus
//                           reaches the end zone
//   BM_DriveFreeRideTraffic a free ride with its NPC cars and pedestrians, the
//                           bus driving north along its street
// Counter: times_real_time, the game seconds run in a second of wall time.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/scene/SceneManager.h"

namespace {

const char* kLevel1 = R"(wait scene Cover
after 0.5 click Canvas/Menu/Career
wait scene ingame
after 0.5 click Canvas/EnginButton
after 2.5 click Tip/Panel
after 0.5 axis Vertical 1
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
after 3 axis Vertical 1
)";

constexpr double kFrame = 1.0 / 60.0;

// A fresh game played by the script to its end (then one more second, so the
// bus is under way), on a screen of 1280 x 720.
std::unique_ptr<engine::Engine> play(const char* script_text, std::string& error) {
    auto engine = std::make_unique<engine::Engine>();
    engine->screen().set_size(1280, 720);
    content::register_content(*engine);
    engine->scenes().load_scene(0);
    busgame::ScriptRunner script;
    if (!script.load(script_text, error)) return nullptr;
    for (int i = 0; i < 60 * 120 && !script.finished() && !script.failed(); ++i) {
        engine->step(kFrame);
        script.advance(*engine, [] {});
    }
    if (!script.finished()) {
        error = "the set-up script did not finish: it waits for " + script.waiting_for();
        return nullptr;
    }
    engine->run_for(1.0);
    return engine;
}

// Frames driving; every `replay_after` frames (0: never) the game is played
// again to the same point with the timing stopped.
void drive(benchmark::State& state, const char* script_text, int replay_after) {
    std::string error;
    std::unique_ptr<engine::Engine> engine = play(script_text, error);
    if (!engine) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (replay_after > 0 && frames == replay_after) {
            state.PauseTiming();
            engine.reset();
            engine = play(script_text, error);
            state.ResumeTiming();
            if (!engine) {
                state.SkipWithError(error.c_str());
                return;
            }
            frames = 0;
        }
        engine->step(kFrame);
        ++frames;
    }
    state.counters["times_real_time"] =
        benchmark::Counter(kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The bus reaches level 1's end zone about 14 s after it sets off.
void BM_DriveLevel1(benchmark::State& state) { drive(state, kLevel1, 8 * 60); }
BENCHMARK(BM_DriveLevel1)->Unit(benchmark::kMillisecond);

void BM_DriveFreeRideTraffic(benchmark::State& state) { drive(state, kFreeRideTraffic, 30 * 60); }
BENCHMARK(BM_DriveFreeRideTraffic)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
