// Cost of one frame of the tween library: 10,000 running tweens (endless
// yoyo loops, so none ends), of floats through a getter and a setter, of
// transforms' local positions, and inside sequences. The frame with no tweens
// is the baseline of the engine's own frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

namespace tw = engine::tween;

// kIsRate divides the count by the elapsed time and kInvert turns the result over, leaving seconds
// per tween per frame. For example, 1,000 frames of 10,000 tweens in 2 s give 2 / 10,000,000 s, or
// 200 ns. The engine's own frame cost is included in that share.
void per_tween_counter(benchmark::State& state, int n) {
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine e;
    // The first frame runs before the clock starts, so one-time start-up work doesn't weigh on the
    // average. The benchmarks below do the same after creating their tweens.
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FloatTweens(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    // Sized once and never resized after that: the getters and setters keep raw pointers to its
    // elements, which a reallocation would leave dangling.
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        // Durations run from 1 s to about 11 s for 10,000 tweens, so their turning points spread
        // over many frames instead of falling in the same one.
        tw::to<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * static_cast<float>(i))
            .set_loops(-1, tw::LoopType::Yoyo);
    }
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
    per_tween_counter(state, n);
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TransformTweens(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* t = e.create_object("T")->transform();
        // Staggered like the float tweens, so the two results differ by the kind of target and not
        // by the timing.
        tw::local_move(t, {1, 2, 3}, 1.0f + 0.001f * static_cast<float>(i)).set_loops(-1, tw::LoopType::Yoyo);
    }
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    per_tween_counter(state, n);
}
BENCHMARK(BM_TransformTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SequencedTweens(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    // Each round builds one sequence of four tweens: 10,000 make 2,500 sequences. n must be a
    // multiple of four, or the last round would index past the end of values.
    for (int i = 0; i < n; i += 4) {
        auto s = tw::sequence();
        for (int k = 0; k < 4; ++k) {
            float* v = &values[static_cast<std::size_t>(i + k)];
            // Appended tweens play one after another, so a sequence lasts 4 x 0.25 = 1 s and has
            // one of its four moving at a time. ns_per_tween still divides by all n.
            s.append(tw::to<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.25f));
        }
        s.set_loops(-1, tw::LoopType::Restart);
    }
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
    per_tween_counter(state, n);
}
BENCHMARK(BM_SequencedTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
