// The layout pass over a vertical list of 1,000 cells (each with a layout
// element and a text label), as a scroll view's content is laid out every frame.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Builds a canvas with one column of cells under it and lays it out once. The engine held here
// owns the objects, so content is valid only while the List exists.
struct List {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RectTransform* content = nullptr;

    explicit List(int cells) {
        engine->screen().set_size(800, 600);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<Canvas>();
        GameObject* go = GameObject::create("Content", canvas->transform());
        content = go->add_component<RectTransform>();
        // Stretched between the canvas's left and right edges, so the x of its size delta is a
        // difference from the canvas's width, not a width. The pivot at the top makes the column
        // grow downwards.
        content->set_anchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
        auto* group = go->add_component<VerticalLayoutGroup>();
        group->set_spacing(4);
        group->set_padding({8, 8, 8, 8});
        // Keeps cells at their own height instead of sharing out spare room among them.
        group->set_child_force_expand_height(false);
        // Takes the content's height from the group's preferred height. For 1,000 cells that works
        // out at 80,000 for the cells, 3,996 for the 999 gaps and 16 for the padding, 84,012 in
        // all.
        go->add_component<ContentSizeFitter>()->set_vertical_fit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = GameObject::create("Cell" + std::to_string(i), content);
            cell->add_component<RectTransform>();
            cell->add_component<Image>();
            cell->add_component<LayoutElement>()->set_preferred_height(80);
            GameObject* label = GameObject::create("Label", cell->transform());
            auto* rt = label->add_component<RectTransform>();
            // Anchored to all four corners, the label follows its cell: always 20 units narrower
            // and 10 shorter, so 70 high in a cell of 80.
            rt->set_anchors({0, 0}, {1, 1});
            rt->set_size_delta({-20, -10});
            label->add_component<Text>()->set_text("Bus " + std::to_string(i));
        }
        // The first pass happens here, so the benchmarks time repeated passes over a list that
        // already has its sizes.
        LayoutRebuilder::force_rebuild_layout_immediate(*content);
    }
};

void BM_LayoutVerticalList1000(benchmark::State& state) {
    List list(1000);
    // Calls the rebuild directly, without an engine step, so drawing and other frame work stay out
    // of the time. Nothing changes between passes.
    for (auto _ : state) LayoutRebuilder::force_rebuild_layout_immediate(*list.content);
    benchmark::DoNotOptimize(list.content->rect().height);
}
BENCHMARK(BM_LayoutVerticalList1000)->Unit(benchmark::kMicrosecond);

// Every pass after the list's width changed: each cell is resized and its label follows.
void BM_LayoutVerticalList1000Resized(benchmark::State& state) {
    List list(1000);
    float width = 0;
    for (auto _ : state) {
        // Switches between -100 and 0, beginning with -100, so every pass meets a width different
        // from the last one.
        width = width == 0 ? -100.0f : 0.0f;
        // Passes the current y back in, so only the width changes and the height set by the fitter
        // is kept.
        list.content->set_size_delta({width, list.content->size_delta().y});
        LayoutRebuilder::force_rebuild_layout_immediate(*list.content);
    }
    benchmark::DoNotOptimize(list.content->rect().height);
}
BENCHMARK(BM_LayoutVerticalList1000Resized)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
