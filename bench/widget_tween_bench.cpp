// Cost of addressing show/hide tweens by id, as screens do every frame: the
// widget library's tween walks its registry of enabled components, the global
// tween searches every component of its type on active objects. A scene of
// 500 tween components of 50 ids; each call snaps the 10 of one id.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/UITween.h"
#include "ui/widget/UITween.h"

namespace {

template <class T>
void fill(int n) {
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::GameObject::create("Item" + std::to_string(i));
        go->add_component<engine::RectTransform>();
        auto* t = go->add_component<T>();
        t->tweenType = T::UITweenType::uiScale;
        t->tweenName = "Id" + std::to_string(i % 50);
    }
}

void BM_WidgetTweenById(benchmark::State& state) {
    engine::Engine e;
    fill<Orvane::Widget::UITween>(static_cast<int>(state.range(0)));
    e.step(1.0 / 60.0);
    for (auto _ : state) Orvane::Widget::UITween::SetTweenTarget(std::string("Id7"));
}
BENCHMARK(BM_WidgetTweenById)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_GlobalTweenById(benchmark::State& state) {
    engine::Engine e;
    fill<::UITween>(static_cast<int>(state.range(0)));
    e.step(1.0 / 60.0);
    for (auto _ : state) ::UITween::SetTweenTarget("Id7");
}
BENCHMARK(BM_GlobalTweenById)->Arg(500)->Unit(benchmark::kMicrosecond);

// A show of every component of one id, then the frames until the tweens end.
void BM_WidgetTweenShowFrames(benchmark::State& state) {
    engine::Engine e;
    fill<Orvane::Widget::UITween>(static_cast<int>(state.range(0)));
    e.step(1.0 / 60.0);
    for (auto _ : state) {
        Orvane::Widget::UITween::ShowTween(std::string("Id7"), true);
        for (int f = 0; f < 31; ++f) e.step(1.0 / 60.0);
    }
}
BENCHMARK(BM_WidgetTweenShowFrames)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
