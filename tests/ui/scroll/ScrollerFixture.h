#pragma once
// A recycling list on a screen of 800 x 600: a canvas, the list object "List"
// in the middle (200 x 300 by default) with a scroll view and its content,
// numbered cells from the object template "Cells/Number", and a data source
// of uniform or given cell lengths.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "ui/scroll/IOlvexScrollerDelegate.h"
#include "ui/scroll/OlvexScroller.h"
#include "ui/scroll/OlvexScrollerCellView.h"

namespace scroll_test {

using namespace engine;
using OlvexUI::OlvexScroller::IOlvexScrollerDelegate;
using OlvexUI::OlvexScroller::OlvexScrollerCellView;
using Scroller = OlvexUI::OlvexScroller::OlvexScroller;
using Position = Scroller::CellViewPositionEnum;
using TweenType = Scroller::TweenType;

// A cell that remembers the item it was filled with.
class NumberCell : public OlvexScrollerCellView {
    ENGINE_INLINE_COMPONENT(NumberCell, OlvexScrollerCellView)
public:
    int shown = -1;
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

class ListSource : public IOlvexScrollerDelegate {
public:
    int count = 0;
    float size = 100;
    std::vector<float> sizes;  // when given, the length of each item
    int asked = 0;             // cell views asked for

    int GetNumberOfCells(Scroller*) override { return count; }
    float GetCellViewSize(Scroller*, int dataIndex) override {
        return sizes.empty() ? size : sizes[static_cast<std::size_t>(dataIndex)];
    }
    OlvexScrollerCellView* GetCellView(Scroller* scroller, int dataIndex, int) override {
        ++asked;
        GameObject* prefab = Engine::current().resources().load_template("Cells/Number");
        auto* cell = static_cast<NumberCell*>(scroller->GetCellView(prefab->get_component<NumberCell>()));
        cell->shown = dataIndex;
        cell->game_object()->set_name(text::fmt("Cell {0}", dataIndex));
        return cell;
    }
};

class ScrollerTest : public testing_support::EngineTest {
protected:
    ListSource source;

    ScrollerTest() { prepare(); }

    // A fresh engine with the screen and the cell template (for tables of cases).
    void renew() {
        restart_engine();
        prepare();
    }
    void prepare() {
        engine().screen().set_size(800, 600);
        engine().resources().register_template("Cells/Number", [](GameObject& root) {
            root.add_component<RectTransform>();
            root.add_component<Image>();
            root.add_component<NumberCell>()->cellIdentifier = "Number";
        });
    }

    // Builds the list inactive, lets `configure` set its fields, then wakes it.
    template <class F>
    Scroller* make_list(F configure, Vector2 view = {200, 300}) {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<Canvas>();
        canvas->add_component<GraphicRaycaster>();
        GameObject* list = GameObject::create("List", canvas->transform());
        list->set_active(false);
        auto* rect = list->add_component<RectTransform>();
        rect->set_size_delta(view);
        list->add_component<Image>();
        auto* scroll = list->add_component<ScrollRect>();
        GameObject* content = GameObject::create("Content", list->transform());
        content->add_component<RectTransform>();
        GameObject::create("Placeholder", content->transform());  // a child the list removes
        scroll->set_content(content->get_component<RectTransform>());
        auto* scroller = list->add_component<Scroller>();
        configure(*scroller);
        list->set_active(true);
        return scroller;
    }
    Scroller* make_list() {
        return make_list([](Scroller&) {});
    }

    // Sets the data source and runs the frame that loads it.
    void load(Scroller* scroller, int count, float size = 100) {
        source.count = count;
        source.size = size;
        scroller->set_Delegate(&source);
        step();
    }

public:
    static std::vector<NumberCell*> visible(Scroller* scroller) {
        std::vector<NumberCell*> out;
        auto& cells = scroller->activeCellViews();
        for (int i = 0; i < cells.Count; ++i) out.push_back(static_cast<NumberCell*>(cells[i].get()));
        return out;
    }
protected:
    // Every cell view that exists (visible or pooled), templates excluded.
    int cell_objects() { return static_cast<int>(engine().find_objects_of_type<NumberCell>(true).size()); }

public:
    // The top and bottom edges (or left and right) of an object's rectangle in
    // the list's own space, along the list: distance from the view's start edge.
    static std::pair<float, float> span(Scroller* scroller, const Transform* object) {
        auto* rt = dynamic_cast<const RectTransform*>(object);
        auto* view = scroller->game_object()->get_component<RectTransform>();
        auto corners = rt->world_corners();
        Vector3 lo = view->inverse_transform_point(corners[0]);  // lower-left
        Vector3 hi = view->inverse_transform_point(corners[2]);  // upper-right
        Rect r = view->rect();
        if (scroller->scrollDirection == Scroller::ScrollDirectionEnum::Vertical)
            return {r.y_max() - hi.y, r.y_max() - lo.y};
        return {lo.x - r.x, hi.x - r.x};
    }
};

} // namespace scroll_test
