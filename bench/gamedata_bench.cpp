// Game data: parsing the shipped file, and building vehicle rows with their
// references and lists over a save that holds some progress.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/data/DataTable.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/Main.h"

namespace {

// Times the parsing of the game_data text, the lookup of one car row and the building of the whole
// car list. The two row benchmarks keep one order: create the engine, call Main::Sington(), then
// write progress for car1 through save_some_progress(). The timed loops therefore read rows whose
// level, paint and money have already been changed.
void save_some_progress() {
    auto car = DataExtensions::TryGetCustom<CarData>("car1");
    car->set_nowLevel(2);
    // Index 2 is the third paint, so car1 needs at least three.
    car->set_nowpaint(car->paint_list()[2]);
    car->paint_list()[2]->set_isunlock(true);
    car->paint_list()[2]->set_paintcolor({0.2f, 0.4f, 0.6f, 1});
    Main::EarnMoney(1000, false);
}

void BM_ParseShippedGameData(benchmark::State& state) {
    engine::Engine engine;
    auto text = engine.resources().load_text("game_data");
    // Loading stays outside the timed loop, and a missing text ends the benchmark before its first
    // iteration.
    if (!text) {
        state.SkipWithError("no game data");
        return;
    }
    for (auto _ : state) {
        auto dict = engine::DataDictionary::parse(text->text(), "game_data");
        benchmark::DoNotOptimize(dict);
    }
    // Counts the whole text once per iteration: 200 parses of 50,000 bytes give 10,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->text().size()));
}
BENCHMARK(BM_ParseShippedGameData)->Unit(benchmark::kMicrosecond);

void BM_VehicleRowLookup(benchmark::State& state) {
    engine::Engine engine;
    Main::Sington();
    save_some_progress();
    for (auto _ : state) {
        auto car = DataExtensions::TryGetCustom<CarData>("car1");
        benchmark::DoNotOptimize(car);
    }
}
BENCHMARK(BM_VehicleRowLookup)->Unit(benchmark::kMicrosecond);

void BM_AllVehicleRows(benchmark::State& state) {
    engine::Engine engine;
    Main::Sington();
    save_some_progress();
    for (auto _ : state) {
        auto cars = Main::Sington()->GetAllCars();
        benchmark::DoNotOptimize(cars);
    }
}
BENCHMARK(BM_AllVehicleRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
