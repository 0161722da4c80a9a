// One frame of a vertical list scrolling at a constant 3,000 units a second:
// a looping recycling list (cells only for the view, the rest in its tables)
// against the same list with every cell instantiated under a plain scroll
// view. Cells are 100 units long in a 300-unit view, each with an image and a
// layout element, as the garage's lists have.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/IOlvexScrollerDelegate.h"
#include "ui/scroll/OlvexScroller.h"
#include "ui/scroll/OlvexScrollerCellView.h"

namespace {

using namespace engine;
using OlvexUI::OlvexScroller::IOlvexScrollerDelegate;
using OlvexUI::OlvexScroller::OlvexScrollerCellView;
using Scroller = OlvexUI::OlvexScroller::OlvexScroller;

// At 60 frames a second this is 50 units a frame, half a cell, so a new cell comes into view about
// every second frame.
constexpr float kSpeed = 3000.0f;
constexpr double kFrame = 1.0 / 60.0;

class Source : public IOlvexScrollerDelegate {
public:
    // Must be set before the scroller gets this delegate, as the number of cells is answered from
    // it.
    int count = 0;
    int GetNumberOfCells(Scroller*) override { return count; }
    float GetCellViewSize(Scroller*, int) override { return 100; }
    // Hands the scroller the template's cell view as the prefab, the same for every index, and
    // leaves it to the scroller to supply the view. The template has to be registered under this
    // name beforehand, because the result is used without a null check.
    OlvexScrollerCellView* GetCellView(Scroller* scroller, int, int) override {
        GameObject* prefab = Engine::current().resources().load_template("Cells/Bench");
        return scroller->GetCellView(prefab->get_component<OlvexScrollerCellView>());
    }
};

// The part both lists share: engine, canvas, a scroll view and its empty content. The raw pointers
// refer to objects of the engine held here, so they are of use only as long as it lives.
struct ListScreen {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* list = nullptr;
    ScrollRect* scroll = nullptr;

    ListScreen() {
        engine->screen().set_size(800, 600);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<Canvas>();
        list = GameObject::create("List", canvas->transform());
        // Stays inactive while it is put together; each derived constructor switches it on after
        // adding its own parts.
        list->set_active(false);
        list->add_component<RectTransform>()->set_size_delta({200, 300});
        scroll = list->add_component<ScrollRect>();
        scroll->set_horizontal(false);
        GameObject* content = GameObject::create("Content", list->transform());
        auto* rect = content->add_component<RectTransform>();
        // Anchored along the top edge with the pivot at its top, the content grows downwards: y =
        // 0 shows the first cell and a larger y shows later ones.
        rect->set_anchors({0, 1}, {1, 1});
        rect->set_pivot({0.5f, 1});
        scroll->set_content(rect);
    }
};

struct RecyclingList : ListScreen {
    Source source;
    Scroller* scroller = nullptr;

    explicit RecyclingList(int items) {
        // Registered before the scroller gets its delegate, since Source::GetCellView loads this
        // template by name.
        engine->resources().register_template("Cells/Bench", [](GameObject& root) {
            root.add_component<RectTransform>();
            root.add_component<Image>();
            root.add_component<OlvexScrollerCellView>()->cellIdentifier = "Bench";
        });
        scroller = list->add_component<Scroller>();
        // Set while the list is still inactive, so the scroller is already looping when it wakes.
        scroller->loop = true;
        list->set_active(true);
        source.count = items;
        scroller->set_Delegate(&source);
        // Two frames off the clock let the first cells and the layout come into being before
        // timing starts.
        engine->run_frames(2, kFrame);
    }
    void frame() {
        // Given again before each step, so the speed stays constant whatever the scroll view did
        // to it in the last frame.
        scroller->set_LinearVelocity(kSpeed);
        engine->step(kFrame);
    }
};

struct InstantiatedList : ListScreen {
    RectTransform* content = nullptr;
    float end = 0;

    explicit InstantiatedList(int items) {
        content = scroll->content();
        // The height is set by hand, as no fitter sizes this content: 1,000 items give 100,000
        // units.
        content->set_size_with_current_anchors(RectTransform::Axis::Vertical, 100.0f * static_cast<float>(items));
        content->game_object()->add_component<VerticalLayoutGroup>();
        for (int i = 0; i < items; ++i) {
            GameObject* cell = GameObject::create("Cell" + std::to_string(i), content);
            cell->add_component<RectTransform>();
            cell->add_component<Image>();
            cell->add_component<LayoutElement>()->set_min_height(100);
        }
        // Without limits at the ends, the scroll view doesn't pull the content back or stop it;
        // frame() does the wrapping itself.
        scroll->set_movement_type(ScrollRect::MovementType::Unrestricted);
        list->set_active(true);
        // The offset that brings the last cell to the bottom of the 300-unit view: 99,700 for
        // 1,000 items. frame() jumps back once past 99,500, so about every 1,990 frames at 50
        // units each.
        end = 100.0f * static_cast<float>(items) - 300.0f;
        engine->run_frames(2, kFrame);
    }
    void frame() {
        // No loop without the recycling list: back to the top near the end.
        if (content->anchored_position().y > end - 200) content->set_anchored_position({0, 0});
        scroll->set_velocity({0, kSpeed});
        engine->step(kFrame);
    }
};

void BM_RecyclingLoopingListFrame(benchmark::State& state) {
    RecyclingList list(static_cast<int>(state.range(0)));
    long recycled = 0;
    // Hooked up after the constructor's two frames, so only recycling from the timed frames is
    // counted.
    list.scroller->cellViewWillRecycle = [&](OlvexScrollerCellView*) { ++recycled; };
    for (auto _ : state) list.frame();
    // With 100-unit cells moving 50 units a frame, about 0.5 is to be expected, whatever the
    // length of the list.
    state.counters["recycled_per_frame"] = static_cast<double>(recycled) / static_cast<double>(state.iterations());
    // Views in use plus those waiting for reuse, to set against the other list's one view for each
    // item.
    state.counters["cell_views"] =
        static_cast<double>(list.scroller->activeCellViews().Count + list.scroller->recycledCellViews().Count);
}
BENCHMARK(BM_RecyclingLoopingListFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The counterpart of the recycling benchmark at the same speed. Every item has its own objects
// here, so the cell count is simply the argument.
void BM_AllCellsInstantiatedFrame(benchmark::State& state) {
    InstantiatedList list(static_cast<int>(state.range(0)));
    for (auto _ : state) list.frame();
    state.counters["cell_views"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AllCellsInstantiatedFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
